/*
 * Shows and hides the hints that point the player to the next move. All the sprites are made once,
 * parked far outside the view, and then moved and reused. Showing a ring, the arrow or the tapping
 * hand goes through showAt, which restarts its motion, while the swiping hand is driven
 * separately.
 */
#include "shell/indication.h"

#include "shell/screen.h"

namespace ombrevale {
namespace {

constexpr std::string_view kHand = "HandIndication.png";

Action pulseTo(float scale)
{
    // Each pulse ends at scale 1, so a node that should rest at another size cannot use this.
    return forever(scaleTo(0.5f, scale), scaleTo(0.5f, 1));
}

void showAt(Sprite& hint, Vec2 point, Action motion)
{
    hint.show();
    hint.setPosition(point);
    // Without this, showing a hint again would pile a second motion on the first.
    hint.stopActions();
    hint.run(std::move(motion));
}

void putAway(Sprite& hint)
{
    hint.stopActions();
    hint.hide();
}

} // namespace

Sprites addHintRings(Node& parent)
{
    Sprites rings;
    for (int i = 0; i < kHintRingCount; ++i) {
        rings.push_back(&createSprite(parent, "RoundIndication.png", kParked, 20));
        rings.back()->run(pulseTo(1.1f));
    }
    return rings;
}

Action arrowBob()
{
    // The moves are relative and cancel out, 50 down and 50 up, so the arrow can bob wherever it
    // is put.
    return forever(together(moveBy(0.5f, {0, -50}), scaleTo(0.5f, 0.8f)),
                   together(moveBy(0.5f, {0, 50}), scaleTo(0.5f, 1)));
}

IndicationClass::IndicationClass()
    : hintRings(addHintRings(*this)),
      hintHand(place(*this, {kHand, kParked, {.z = 20, .anchor = {0.1f, 1}, .hidden = true}})),
      hintArrow(place(*this, {"ArrowIndication.png", kParked, {.z = 10, .hidden = true}})),
      clickHand(place(*this, {kHand, kParked, {.z = 10, .anchor = {0.2f, 1}, .rotation = -45, .hidden = true}}))
{
}

void IndicationClass::showRoundIndication(int ring, Vec2 point)
{
    // A ring number outside 0 to 29 makes `at` throw.
    showAt(*hintRings.at(ring), point, pulseTo(1.1f));
}

void IndicationClass::hideRoundIndication()
{
    for (Sprite* ring : hintRings) {
        // The pulse is not stopped here; showAt does that before the ring is used again.
        ring->hide();
        ring->setScale(1);
    }
}

void IndicationClass::oneWayHandIndication(Vec2 from, Vec2 to, int count)
{
    hintHand.setPosition(from);
    hintHand.show();
    // The hand glides for 0.8 s and then jumps back to the start. A swipe already running is not
    // stopped, so call HideHandIndication before starting another.
    hintHand.run(repeat(count, sequence(moveTo(0.8f, to), placeAt(from))));
}

void IndicationClass::HideHandIndication()
{
    putAway(hintHand);
    hintHand.setPosition(kParked);
}

void IndicationClass::showArrowIndication(Vec2 point)
{
    showAt(hintArrow, point, arrowBob());
}

void IndicationClass::HideArrowIndication()
{
    putAway(hintArrow);
}

void IndicationClass::showClickHandInd(Vec2 point)
{
    showAt(clickHand, point, pulseTo(0.8f));
}

void IndicationClass::hideClickIndication()
{
    putAway(clickHand);
}

} // namespace ombrevale
