/*
 * Builds the fireplace task: the constructor places the sprites and then adds five stages, in
 * which the cracks are filled and smoothed, four logs are laid, a match is struck and the guard is
 * set. Four of the stages are put together from the shared stroke, dip and fit helpers. The match
 * has a job of its own, because one tool is used twice within one stage, first on the box and
 * then, alight, on the logs. Pictures that a later stage reveals are placed at the start, hidden
 * or at opacity 0.
 */
#include "tasks/walls/fireplace.h"

#include "tasks/common/fitting.h"
#include "tasks/common/stroke.h"
#include "tasks/common/trowel.h"

namespace ombrevale {
namespace {

constexpr Placement kCracks[] = {
    {"LVR_PopChimni_Crack_0.png", {438.27f, 424.49f}},
    {"LVR_PopChimni_Crack_1.png", {308.22f, 478.22f}},
};

// Each patch takes its position from the crack of the same index, so moving a crack moves its
// patch too.
constexpr Placement kPatches[] = {
    {"LVR_PopChimni_CrackRepair_0.png", kCracks[0].position, {.opacity = 0}},
    {"LVR_PopChimni_CrackRepair_1.png", kCracks[1].position, {.opacity = 0}},
};

constexpr Placement kLogs[] = {
    {"LVR_PopChimni_SetWood_0.png", {325.63f, 394.55f}, {.hidden = true}},
    {"LVR_PopChimni_SetWood_1.png", {434.18f, 394.55f}, {.hidden = true}},
    {"LVR_PopChimni_SetWood_2.png", {330.75f, 373.83f}, {.hidden = true}},
    {"LVR_PopChimni_SetWood_3.png", {414.72f, 367.69f}, {.hidden = true}},
};

constexpr Vec2 kSlot{384, 149.69f};
constexpr Bowl kMud{.picture = "LVR_PopChimni_Bowl.png", .loadedTrowel = "LVR_PopChimni_MittiTool.png"};
constexpr Tool kLog{
    .item = "LVR_PopChimni_PnlWood.png", .picture = kLogs[0].picture, .reach = kWideReach, .itemStays = true};
constexpr Tool kMatch{.item = "LVR_PopChimni_Machish_1.png",
                      .picture = "LVR_PopChimni_Machish_1.png",
                      .reach = {-20, 50, 20, 20},
                      .holdOffset = {0, 100},
                      .takeOffset = Vec2{0, -20}};

constexpr std::string_view kGuardPicture = "LVR_Chimni_PopSetRelling.png";
/// It is set down by its foot rail. The rest of it would meet its place before it had left the panel.
constexpr Tool kGuard = newPart(kGuardPicture, kGuardPicture).reaching({-140, 44, 280, 10});
constexpr Placement kGuardPlace{kGuardPicture, {389.12f, 308.47f}, {.scale = {1.5f, 1.5f}, .hidden = true}};

constexpr Vec2 kMatchboxPlace{312.99f, 161.97f};
constexpr Size kStrikingArea{30, 30};
// Placed both on the tool and on the panel's item, so the offset has to suit both. Its picture is
// also the last frame of the flame animation.
constexpr Placement kMatchFlame{"LVR_PopChimni_Machish_Fire_2.png", {-11.62f, 114.34f}, {.hidden = true}};

/// The job of the match: it is struck on its box, goes back to the panel alight, and is then carried to the logs.
class Match : public Job {
public:
    // Only references are kept, so the scene's sprites and emitter must outlive the job.
    Match(Sprite& box, Sprite& fire, Emitter& embers) : matchbox(box), woodFire(fire), fireParticle(embers) {}

    void onEnter() override { matchbox.run(moveTo(kSlide, kMatchboxPlace)); }

    // `matchLit` tells which half of the job this take belongs to. For a lit match the arrow goes
    // to the first log's position plus (50, 100), which is (375.63, 494.55).
    void onTake() override
    {
        if (matchLit) {
            tool().setPosition(panel().item().position());
            hints().HideHandIndication();
            hints().showArrowIndication(kLogs[0].position + Vec2{50, 100});
        } else {
            matchArrow->show();
            // The turn to -150 is absolute, so a match still turned from an earlier take would
            // hardly move without this reset.
            tool().setRotation(0);
            tool().run(rotateTo(0.3f, -150, Ease::BackOut));
        }
    }

    void onMove() override
    {
        // A lit match aims at the box of the hint arrow itself, so moving that arrow in `onTake`
        // also moves the spot where the logs catch fire. An unlit one aims at the small arrow,
        // which is a child of the matchbox and bobs, so its place on the board is worked out
        // afresh on each move.
        if (matchLit && panel().reaches(hints().hintArrow.box()))
            lightWood();
        else if (!matchLit && panel().reaches(Rect::at(matchArrow->positionIn(panel().board()), kStrikingArea)))
            strike();
    }

    void onRelease() override
    {
        matchArrow->hide();
        hints().HideArrowIndication();
    }

private:
    void build() override
    {
        matchFire = &place(tool(), kMatchFlame);
        matchArrow =
            &place(matchbox, {"ArrowIndication.png", {115.84f, 127.21f}, {.scale = {0.3f, 0.3f}, .hidden = true}});
        // Each round adds 20 and takes it away again, and ends at the scale of 0.3 that the arrow
        // was placed with, so the loop neither drifts nor jumps.
        matchArrow->run(forever(together(scaleTo(0.4f, 0.4f), moveBy(0.4f, {0, 20})),
                                together(scaleTo(0.4f, 0.3f), moveBy(0.4f, {0, -20}))));
    }

    void strike()
    {
        // Set first, so that a further move cannot strike the match again while it is on its way
        // home.
        matchLit = true;
        matchArrow->hide();
        panel().letGo();
        tool().setPosition({374.78f, 250});
        // Counted from the strike, the sound comes at 0.3 s, the flame at 0.6 s and the flight
        // home starts at 0.9 s. The match is offered again from the flight's callback, not before.
        tool().run(sequence(delay(0.3f), call([] { playSound("FireStartSFX.mp3"); }),
                            moveTo(0.3f, {291.84f, 265.18f}, Ease::BackIn), call([this] { flare(); }), delay(0.3f),
                            together(rotateTo(kSlide, 0), panel().flyHome([this] { offerAlight(); }))));
    }

    void flare()
    {
        matchFire->show();
        matchFire->run(animate(flameAnimation, 0.1f));
    }

    void offerAlight()
    {
        // The flame lit by `flare` belongs to the tool, so the panel's item needs one of its own.
        place(panel().item(), kMatchFlame).show();
        panel().offerAgain();
        hints().oneWayHandIndication(panel().item().position(), kLogs[0].position + Vec2{25, 20});
    }

    void lightWood()
    {
        hints().HideArrowIndication();
        panel().letGo();
        flare();
        // The flicker waits for the fade to end. Its rounds of 1 s trade width for height, and the
        // sprite's anchor at a tenth of its height keeps the foot of the fire almost still.
        woodFire.run(sequence(fadeIn(0.5f), forever(scaleTo(0.5f, {0.98f, 1.1f}), scaleTo(0.5f, {1.1f, 0.98f}))));
        tool().setPosition({405.5f, 390.72f});
        // Two swings there and back take 0.8 s, and then the match burns out. `finish` comes last,
        // so the stage is not reported done until the match has left.
        tool().run(sequence(repeat(2, sequence(rotateBy(0.2f, -40), rotateBy(0.2f, 40))), call([this] { burnOut(); }),
                            delay(0.5f), moveBy(kSlide, kOffStage), vanish(), call([this] { panel().finish(); })));
    }

    void burnOut()
    {
        // The wood is fully visible by now, as its fade of 0.5 s began 0.8 s earlier.
        fireParticle.restart();
        playSound("chimnyFireSFX.mp3");
        tool().setPicture("LVR_PopChimni_Machish_2.png");
        matchFire->hide();
        // The box was created at its place minus `kOffStage`, so it leaves the way it came.
        matchbox.run(sequence(moveBy(kSlide, -kOffStage), vanish()));
    }

    Sprite& matchbox;
    Sprite& woodFire;
    Emitter& fireParticle;
    Sprite* matchFire = nullptr;
    Sprite* matchArrow = nullptr;
    // Loaded once and used by both flares, at the strike and at the logs.
    const std::vector<PicturePtr> flameAnimation =
        loadFrames({"LVR_PopChimni_Machish_Fire_0.png", "LVR_PopChimni_Machish_Fire_1.png", kMatchFlame.picture});
    bool matchLit = false;
};

// The last leg returns to scale 1, so a log keeps its true size after the 0.45 s.
Action wobble()
{
    return sequence(scaleTo(0.15f, {0.98f, 1.015f}), scaleTo(0.15f, {1.015f, 0.98f}), scaleTo(0.15f, 1));
}

} // namespace

LVR_ChimniRepair::LVR_ChimniRepair()
    : TaskScene({.doneSlot = 15, .backdrop = "LVR_CommonPopup_ChimniBG.png", .backdropPosition = kBackdropShifted})
{
    // Siblings of equal z are drawn in the order they were added, so this order puts the patches
    // over the cracks, the fire over the logs and the guard over the fire.
    const Sprites cracks = placeAll(*this, kCracks);
    const Sprites crackRepairs = placeAll(*this, kPatches);
    const Sprites woodHints = placeAll(*this, kLogs);
    Sprite& woodFire =
        place(*this, {"LVR_PopChimni_WoodFire.png", {382.98f, 385.34f}, {.anchor = {0.5f, 0.1f}, .opacity = 0}});
    Emitter& fireParticle = placeEmitter(*this, "ChimniPopFirePart.plist", {379.9f, 404.53f});
    Sprite& railingHint = place(*this, kGuardPlace);
    Sprite& matchbox = createSprite(*this, "LVR_PopChimni_Machish_Box.png", kMatchboxPlace - kOffStage);

    // The list is captured by copy, because the callback runs after the constructor and its locals
    // are gone.
    const auto onFilled = [cracks](int crack) {
        cracks[crack]->set(State::Busy);
        appritiation();
    };
    addStage(kTrowel.waitingAt(kTrowelSlot),
             dipThen(kMud, stroke({{cracks[0], crackRepairs[0]}, {cracks[1], crackRepairs[1]}}, kFillPace,
                                  {.sound = kShineSound, .exit = Exit::Silent, .onDone = onFilled})));
    addStage(
        kPlasterer.waitingAt(kSlot),
        stroke({{.area = cracks[0], .companion = crackRepairs[0]}, {.area = cracks[1], .companion = crackRepairs[1]}},
               kRubPace, {.sound = kTowelSound, .exit = Exit::Silent, .onDone = [](int) { appritiation(); }}));
    addStage(kLog.waitingAt(kSlot), fit(woodHints, {.settle = wobble(), .inTurn = true, .rings = true}));
    addStage(kMatch.waitingAt({500, kSlot.y}), std::make_unique<Match>(matchbox, woodFire, fireParticle));
    addStage(kGuard.waitingAt(kSlot), fit({&railingHint}));
}

} // namespace ombrevale
