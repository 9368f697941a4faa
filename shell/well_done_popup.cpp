/*
 * Builds the whole popup inside `container` at scale 0, unseen, then lets it spring open and start
 * its show. The delayed call in the constructor sets this going: `PopupEnter` scales the container
 * up, and `celebrate` follows when that is done, waking the bottles, sponge and rays that were
 * laid out beforehand.
 */
#include "shell/well_done_popup.h"

#include "shell/cleaning.h"
#include "shell/controls.h"
#include "shell/router.h"
#include "shell/screen.h"
#include "shell/sounds.h"

namespace ombrevale {

WellDonePopup::WellDonePopup() : container(add<Layer>())
{
    container.setScale(0);
    addDimLayer(container, 0).run(fadeTo(0.5f, 200));

    Sprite& panel = createSprite(container, "WellDonePopup.png", designCentre());
    rays = &createSprite(panel, "MS_rays.png", panel.centre(), -1, 0, 0);
    addBottle(panel, {458.04f, 425.62f}, {3.88f, 92.3f}, false);
    addBottle(panel, {69.94f, 424.85f}, {54.34f, 93.2f}, true);
    sponge = &place(panel, {"MS_Title_Tool_1.png", {260.4f, 386.26f}, {.z = -1, .rotation = 65}});
    addSpongeBubbles(*sponge);

    createSprite(container, "WellDone_Text.png", centred(693.93f));
    createSprite(container, "WellDone_GoodJob.png", centred(534.26f));
    continueButton = &createSprite(container, "WellDone_ContBtn.png", centred(393.02f));

    after(kInputOpensAfter, [this] {
        PopupEnter();
        registerTouch(Touches::Swallow);
    });
}

void WellDonePopup::addBottle(Sprite& panel, Vec2 position, Vec2 nozzle, bool mirrored)
{
    // The sign turns the angles round for the mirrored bottle: one swings between 45 and 35
    // degrees, the other between -45 and -35.
    const float side = mirrored ? -1 : 1;
    // The height starts at 0, so the bottle is flat until `celebrate` lets it grow.
    Sprite& bottle =
        place(panel, {"MS_Title_Tool_2.png",
                      position,
                      {.z = -1, .anchor = {0.5f, 0.2f}, .scale = {1, 0}, .rotation = 45 * side, .flipX = mirrored}});
    bottle.run(forever(rotateBy(1, -10 * side), rotateBy(1, 10 * side)));

    Emitter& spray = placeEmitter(bottle, "SprayParticle.plist", nozzle, {.z = -1, .grouped = true});
    // Once `celebrate` restarts it, the spray goes on without end.
    spray.setDuration(EmitterSettings::kForever);
    spray.setRotation(-10 * side);
    spray.setScale({side, 1});
    sprayBottles.push_back({&bottle, &spray});
}

void WellDonePopup::PopupEnter()
{
    container.run(sequence(scaleTo(0.5f, 1, Ease::ElasticOut), call([this] { celebrate(); })));
}

void WellDonePopup::celebrate()
{
    playSound("Task_Complete_1.mp3");
    playSound("Task_Complete_2.mp3");
    for (const Bottle& bottle : sprayBottles)
        bottle.sprite->run(sequence(scaleTo(0.5f, 1, Ease::BackOut), call([bottle] { bottle.spray->restart(); })));
    sponge->run(sequence(moveBy(0.5f, {0, 100}, Ease::BackOut), forever(hop(6, 30))));
    // Turning and pulsing are separate endless actions. From scale 0 the rays grow to 2.5 in 2 s,
    // then swing between 1.8 and 2.5.
    rays->run(forever(rotateBy(6, 360)));
    rays->run(forever(scaleTo(2, 2.5f), scaleTo(2, 1.8f)));
}

bool WellDonePopup::onTouchBegan(const Touch& touch)
{
    pressButton(touch, *continueButton,
                [] { engine().replaceScene(LoadingScreen::createScene(kPreviousScene, true)); });
    // The touch is claimed even when it misses the button.
    return true;
}

} // namespace ombrevale
