/*
 * Runs the title screen: builds the moving picture, counts the visit, then waits for Play, the
 * title or the back key. The state of `playButton` is the lock for the whole screen:
 * `onTouchBegan` and `onBackKey` do nothing unless it is available, and `play` makes it busy.
 * `isMainscreenOpn` is true from the constructor until `play`, and tells a new `SettingPanel`
 * which layout to take.
 */
#include "shell/title_screen.h"

#include "shell/bridge.h"
#include "shell/cleaning.h"
#include "shell/controls.h"
#include "shell/globals.h"
#include "shell/rate_popup.h"
#include "shell/router.h"
#include "shell/screen.h"
#include "shell/setting_panel.h"
#include "shell/sounds.h"
#include "shell/state.h"

namespace ombrevale {
namespace {

constexpr std::string_view kVisitCount = "userEnterInGameCount";
constexpr int kVisitsPerRatePopup = 5;

constexpr Vec2 kScrubStroke{50, -50};
constexpr Vec2 kSpongeRest{35.04f, 245.09f};
/// How long the title stays as it is before each wipe.
constexpr float kWipePause = 2;

/// Counts this visit to the title screen. True if it is the rate popup's turn.
bool countVisit()
{
    KeyValues& store = engine().store();
    // The stored count is forced into 0 to 4 before 1 is added, so `visits` is 1 to 5 whatever was
    // stored. A stored 4 gives 5: the popup is due and the count goes back to 0. A stored 9 is
    // treated as 4.
    const int visits = std::clamp(store.getInt(kVisitCount), 0, kVisitsPerRatePopup - 1) + 1;
    const bool due = visits == kVisitsPerRatePopup;
    store.setInt(kVisitCount, due ? 0 : visits);
    // The count still cycles when `isRateNever` is set; just the popup is held back.
    return due && !store.getBool("isRateNever");
}

Action restart(Emitter& emitter)
{
    return call([&emitter] { emitter.restart(); });
}

} // namespace

MainScreen::MainScreen()
{
    // Must come before the settings panel is made, whose constructor reads it.
    isMainscreenOpn = true;
    add(std::make_shared<SettingPanel>(), 50);
    applyPhoneSqueeze(*this);

    createSpriteBG(*this, "MS_BG.png", designCentre());
    addFloorTools();
    addTitle();
    placeEmitter(*this, "ScreenBubblePart.plist", designCentre(), {.z = 1000, .running = true});
    addPlayButton();

    if (countVisit())
        add(std::make_shared<RatePopup>(), 100);
    after(kInputOpensAfter, [this] { registerTouch(); });
}

void MainScreen::addFloorTools()
{
    Sprite& broom = place(*this, {"MS_Tool_0.png", {206.85f, 500}, {.anchor = {0.5f, 0.8f}}});
    Emitter& dust = placeEmitter(broom, "FloorDirtParticle.plist", broom.centre() + Vec2{0, -180});
    // Each stroke is undone by its opposite, so the broom does not drift over many rounds. Its
    // round takes 2 + 2 + 3 = 7 s and the mop's 1 + 3 + 2 = 6 s, so the two keep falling out of
    // step.
    const Action sweep = sequence(together(rotateBy(0.5f, -10), moveBy(0.5f, kScrubStroke)), restart(dust),
                                  together(rotateBy(0.5f, 10), moveBy(0.5f, -kScrubStroke)));
    broom.run(forever(delay(2), repeat(2, sweep), delay(3)));

    Sprite& mop = place(*this, {"MS_Tool_1.png", {508.93f, 398.66f}, {.anchor = {0.1f, 0.8f}}});
    mop.run(forever(delay(1), repeat(3, sequence(moveBy(0.5f, kScrubStroke), moveBy(0.5f, -kScrubStroke))), delay(2)));
}

void MainScreen::addTitle()
{
    title = &createSprite(*this, "MS_Title.png", centred(805.6f));
    titleStars = &placeEmitter(*title, "TitleStarParticle.plist", title->centre(), {.z = 5});

    Sprite& dirt = createSprite(*title, "MS_TitleDirt.png", {228.57f, 202.87f});
    // Dirt, sponge and bottle each take 5 s a round (here 2 + 3), which keeps them in step; a
    // change to one has to be matched in the others. `fadeIn(0)` brings the dirt back at once as
    // the wipe begins.
    dirt.run(forever(delay(kWipePause), fadeIn(0), fadeOut(3)));

    Sprite& sponge = createSprite(*title, "MS_Title_Tool_1.png", kSpongeRest);
    addSpongeBubbles(sponge);
    sponge.run(forever(delay(kWipePause), moveTo(1.25f, {389.34f, 189.44f}), moveTo(1.25f, {45.28f, 162.57f}),
                       moveTo(0.5f, kSpongeRest)));

    Sprite& bottle = createSprite(*title, "MS_Title_Tool_2.png", {407.77f, 231.65f});
    Emitter& spray = placeEmitter(bottle, "SprayParticle.plist", {3.88f, 92.3f}, {.z = -1, .grouped = true});
    spray.setRotation(-10);
    bottle.run(
        forever(delay(kWipePause), repeat(3, sequence(rotateBy(0.5f, -25), restart(spray), rotateBy(0.5f, 25)))));
}

void MainScreen::addPlayButton()
{
    playButton = &place(*this, {"MS_PlayBtn.png", centred(426.49f), {.scale = {0, 0}}});
    playButton->run(sequence(delay(kInputOpensAfter), scaleTo(0.5f, 1, Ease::ElasticOut),
                             forever(rotateBy(2, 25), rotateBy(2, -25))));
}

void MainScreen::play()
{
    // The hub's settings panel is built after this and has to find it false.
    isMainscreenOpn = false;
    playButton->set(State::Busy);
    playSound("Sparkle_4.mp3");
    playSparkleSound();
    sparkleAt(*playButton);
    playButton->run(sequence(scaleTo(0.1f, 0.5f), scaleTo(0.4f, 1),
                             call([] { engine().replaceScene(LoadingScreen::createScene(kHubScene, false)); })));
}

void MainScreen::polishTitle()
{
    TapItem();
    title->set(State::Busy);
    playSound("Sparkle_2.mp3");
    titleStars->restart();
    // The closing `fadeIn(0)` sets the opacity to 255, which is `State::Available`: after 0.5 +
    // 0.5 + 2 = 3 s the title can be polished again.
    title->run(sequence(tintTo(0.5f, {150, 100, 180}), tintTo(0.5f, kWhite), delay(2), fadeIn(0)));
    title->run(sequence(scaleTo(0.5f, 1.1f, Ease::BackIn), scaleTo(0.5f, 1, Ease::BackOut)));
}

bool MainScreen::onTouchBegan(const Touch& touch)
{
    if (!playButton->is(State::Available))
        return true;
    if (touches(touch, *playButton))
        play();
    else if (title->is(State::Available) && touches(touch, *title))
        polishTitle();
    return true;
}

void MainScreen::onBackKey()
{
    if (!playButton->is(State::Available) || isRateUsPopupOpn)
        return;
    // The lock sits on the play button because both input methods check it.
    lockForASecond(*playButton);
    BridgeClass::exitGameAdPopup();
}

} // namespace ombrevale
