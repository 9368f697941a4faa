/*
 * Plays a clock repair: the clock is cleaned, cracked hands and glass are thrown away, and
 * numbers, hands, pendulum and glass are put in place, after which the clock runs. The parts to
 * fit are hidden sprites already standing in their final places, waiting for the fitting stages.
 * Sprites are made from back to front, so the order of creation decides what covers what.
 */
#include "tasks/walls/clock.h"

#include "engine/random.h"
#include "tasks/common/dustbin.h"
#include "tasks/common/fitting.h"
#include "tasks/common/stroke.h"

namespace ombrevale {
namespace {

// Made before the clock in the constructor, so it hangs behind it, and anchored near the top, so
// it swings from there.
constexpr Placement kPendulum{"LVR_PopClock_UseBell.png", {377.86f, 464.41f}, {.anchor = {0.5f, 0.9f}, .hidden = true}};

// Entry i here, entry i of kFallenNumbers and slot i of numberTray belong to the same number.
constexpr Placement kNumberPlaces[] = {
    {"LVR_PopClock_Number_0.png", {425.98f, 611.79f}, {.hidden = true}},
    {"LVR_PopClock_Number_1.png", {379.9f, 564.2f}, {.hidden = true}},
    {"LVR_PopClock_Number_2.png", {331.78f, 610.25f}, {.hidden = true}},
    {"LVR_PopClock_Number_3.png", {375.81f, 652.47f}, {.hidden = true}},
};

constexpr Placement kFallenNumbers[] = {
    {"LVR_PopClock_Number_0.png", {427.01f, 611.02f}},
    {"LVR_PopClock_Number_1.png", {398.34f, 561.9f}},
    {"LVR_PopClock_Number_2.png", {339.97f, 574.18f}},
    {"LVR_PopClock_Number_3.png", {373.76f, 661.69f}},
};

constexpr Vec2 numberTray[] = {{138, 150}, {288, 150}, {438, 150}, {588, 150}};

// Indexes kDialParts and the sprites made from it. The order is also the drawing order: the glass
// covers the hands, and the cap lies over the glass.
enum DialPart { kHourHand, kMinuteHand, kGlass, kCap };

constexpr Vec2 kArbor{374.83f, 609.02f};
constexpr Vec2 kHandPivot{0.4f, 0.13f};

constexpr Placement kDialParts[] = {
    {"LVR_PopClock_SetArrow_1.png", kArbor, {.anchor = kHandPivot, .hidden = true}},
    {"LVR_PopClock_SetArrow_2.png", kArbor, {.anchor = kHandPivot, .rotation = 90, .hidden = true}},
    {"LVR_PopClock_UseGlass.png", {375.81f, 614.86f}, {.hidden = true}},
    {"LVR_PopClock_ArrowCenter.png", {377.86f, 605.65f}, {.scale = {1.2f, 1.2f}, .hidden = true}},
};

// The glass has to stay last: that puts it on top, and the constructor moves the last entry to the
// front for throwing away.
constexpr Placement kCrackedParts[] = {
    {"LVR_PopClock_CrackArrow_1.png", {391.17f, 563.43f}},
    {"LVR_PopClock_CrackArrow_2.png", {404.48f, 607.95f}},
    {"LVR_PopClock_CrackGlass.png", {375.81f, 614.86f}},
};

constexpr Placement kSmudges[] = {
    {"LVR_PopClock_TowelDirt_1.png", {377.86f, 788.34f}},
    {"LVR_PopClock_TowelDirt_2.png", {372.74f, 621}},
};

constexpr Placement kStains[] = {
    {"LVR_PopClock_SprayDirt_1.png", {294.91f, 735.38f}},
    {"LVR_PopClock_SprayDirt_1.png", {328.7f, 477.46f}, {.rotation = 45}},
    {"LVR_PopClock_SprayDirt_2.png", {421.89f, 462.87f}},
};

constexpr Tool kClockTowel = kTowel.waitingAt({376.83f, 150.45f});
constexpr Blink kBlink{.high = 255};

/// Fits as soon as any of it touches its place.
constexpr Tool clockPart(std::string_view item, std::string_view picture)
{
    return newPart(item, picture).reaching({});
}

/// Lies on its side in the panel, enlarged.
constexpr Tool newHand(DialPart hand)
{
    const std::string_view picture = kDialParts[hand].picture;
    return clockPart(picture, picture).with(&Tool::itemRotation, -90).with(&Tool::itemScale, 2);
}

Action swing()
{
    // The four turns go to -5, 0, 5 and 0 again, so they add up to nothing and the swing does not
    // drift however long it runs.
    return forever(rotateBy(1, -5), rotateBy(1, 5), rotateBy(1, 5), rotateBy(1, -5));
}

} // namespace

LVR_ClockRepair::LVR_ClockRepair() : TaskScene({.doneSlot = 18, .backdrop = "LVR_CommonPopup_BG1.png"})
{
    createSprite(*this, "LVR_PopClock_Back.png", {377, 377});
    Sprite& bellHint = place(*this, kPendulum);
    createSprite(*this, "LVR_PopClock.png", {375.81f, 673.97f});
    const Sprites numberHints = placeAll(*this, kNumberPlaces);
    const Sprites numbers = placeAll(*this, kFallenNumbers);
    const Sprites handHints = placeAll(*this, kDialParts);
    Sprites crackedParts = placeAll(*this, kCrackedParts);
    Sprite& brushDirt = createSprite(*this, "LVR_PopClock_BrushDirt.png", {369.66f, 480.53f});
    const Sprites towelDirts = placeAll(*this, kSmudges);
    const Stains sprayDirts = placeStains(*this, kStains, {.scale = {1.3f, 1.3f}});
    // A new tilt from 0 to 90 each time the scene is built; the hop into the row turns the numbers
    // back to 0.
    for (Sprite* number : numbers)
        number->setRotation(static_cast<float>(engine().random().between(0, 90)));
    // The glass lies on top, so it goes first.
    std::ranges::rotate(crackedParts, crackedParts.end() - 1);

    addStage(kSpray.waitingAt({349.18f, 207.26f}), spray(sprayDirts));
    addStage(kClockTowel, wipe(sprayDirts));
    addStage(kClockTowel, rub(towelDirts, {.sound = kWipeSound, .dust = kAboveFinger}));
    addStage(kBrush.waitingAt({382.98f, 151.22f}).reaching({-100, 80, 60, 60}), scrub({&brushDirt}));
    addStage(throwAway(crackedParts, {.handling = {.reach = kWideReach},
                                      .hint = ThrowStyle::Hint::HandThenRings,
                                      .handOffset = {},
                                      .firstAlone = true}));
    addNumbering(numbers, numberHints);
    addStage(newHand(kHourHand).waitingAt({369.66f, 150.45f}), fit({handHints[kHourHand]}, {.blink = kBlink}));
    addStage(newHand(kMinuteHand).waitingAt({369.66f, 148.92f}), fit({handHints[kMinuteHand]}, {.blink = kBlink}));
    addStage(clockPart("LVR_PopClock_PnlBell.png", kPendulum.picture).waitingAt({380.93f, 150.45f}),
             fit({&bellHint}, {.blink = kBlink, .settle = swing()}));
    addStage(clockPart("LVR_PopClock_PnlGlass.png", kDialParts[kGlass].picture).waitingAt({377.86f, 143.54f}),
             fit({handHints[kGlass]}, {.blink = kBlink, .praise = Praise::None}));
    // The cap is not fitted by hand but simply shown. The minute hand makes a full turn in half a
    // second, and each turn starts a one-degree move of the hour hand. That takes 0.1 seconds, so
    // it ends before the next one; a full round of the hour hand takes 360 turns, or about 180
    // seconds.
    addStep([handHints] {
        const auto tick = [hourHand = handHints[kHourHand]] { hourHand->run(rotateBy(0.1f, 1)); };
        handHints[kCap]->show();
        handHints[kMinuteHand]->run(forever(rotateBy(0.5f, 360), call(tick)));
    });
}

/// The fallen numbers hop down into a row, and are carried back to the dial from there.
void LVR_ClockRepair::addNumbering(const Sprites& numbers, const Sprites& numberHints)
{
    addStage(scripted([this, numbers](Callback done) {
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i]->run(
                together(hop(kSlide, 50), scaleTo(kSlide, 1.5f), rotateTo(kSlide, 0), moveTo(kSlide, numberTray[i])));
        // Each number moves for kSlide, so a wait of the same length on one of them ends the stage
        // when the whole row has landed.
        numbers.back()->after(kSlide, std::move(done));
    }));
    // Comes after the hop, when the numbers have reached the row the hint starts from.
    addStep([this] { indication.oneWayHandIndication(numberTray[0], kNumberPlaces[0].position); });
    addStage(putInPlace(numbers, numberHints, {.reach = kWideReach, .grabRadius = 40},
                        {.blink = kBlink, .praise = Praise::Last}));
}

} // namespace ombrevale
