/*
 * Plays a stool repair where the same sprites serve first as the broken stool and then as the
 * black outlines it is rebuilt on. Two legs are hammered, the seat is turned level, the parts are
 * blackened while their pictures fly to the panel, and legs and seat are then fitted back.
 */
#include "tasks/furniture/stool.h"

#include "tasks/common/come_apart.h"
#include "tasks/common/fitting.h"
#include "tasks/common/hammer.h"

namespace ombrevale {
namespace {

constexpr std::string_view kCrackedLeg = "LVR_PopStool_CrackPoll.png";
constexpr Tool kLeg{.item = "LVR_PopStool_Thumb_0.png", .picture = "LVR_PopStool_UsePoll.png", .growsInHand = true};
constexpr Tool kSeat{.item = "LVR_PopStool_Thumb_1.png",
                     .picture = "LVR_PopStool_UseSeat.png",
                     .growsInHand = true,
                     .entersFrom = Vec2{561.15f, 146.61f}};

// The order matters: the constructor hammers the first two entries, and takes the last as the seat
// and the rest as legs.
constexpr Placement kParts[] = {
    {kCrackedLeg, {274.43f, 615.63f}, {.flipX = true}},
    {kCrackedLeg, {361.47f, 640.19f}},
    {kLeg.picture, {458.75f, 624.07f}},
    {kSeat.picture, {366.59f, 807.53f}, {.rotation = -6}},
};

/// The parts land in the panel, this far from its middle.
FlyingPart flying(const Placement& part, float fromMiddle)
{
    return {part.picture, part.position, centred(150) + Vec2{fromMiddle, 0}};
}

Dent crackIn(Sprite& leg)
{
    return {.point = leg.position(), .area = &leg, .onStraight = [&leg] { leg.setPicture(kLeg.picture); }};
}

/// The seat shows in the panel along with the legs, faint until its turn comes.
void showWaitingSeat(Sprite& item)
{
    // Relies on kSeat naming its entersFrom, which is an optional read here directly.
    item.setPosition(*kSeat.entersFrom);
    item.set(State::Waiting);
    item.setScale(0);
    item.run(scaleTo(kSlide, 1, Ease::BackOut));
}

} // namespace

LVR_StoolRepair::LVR_StoolRepair() : TaskScene({.doneSlot = 10, .backdrop = "LVR_CommonPopup_BG2.png"})
{
    createSprite(*this, "LVR_PopStool_Shadow.png", {368, 448});
    const Sprites parts = placeAll(*this, kParts);
    const Sprites legs(parts.begin(), parts.end() - 1);
    Sprite& seat = *parts.back();

    const FitStyle ontoSilhouette{.marking = Marking::Silhouette, .settle = popFrom(0, Ease::BackOut), .inTurn = true};
    // Built early but added last, because a step before the leg stage already shows its panel
    // item. That step holds the object the pointer leads to, so moving the pointer into addStage
    // does not disturb it.
    auto fitSeat = useTool(kSeat.waitingAt(centred(146.61f)).takenAtFinger(), fit({&seat}, ontoSilhouette));

    addStage(kHammer.waitingAt(centred(154.29f)), hammer({crackIn(*legs[0]), crackIn(*legs[1])}));
    addStage(scripted([&seat](Callback done) { seat.run(sequence(rotateTo(0.5f, 0), call(std::move(done)))); }));
    addStep([parts] {
        for (Sprite* part : parts)
            part->setColor(kBlack);
    });
    addStage(comeApart(
        *this, {flying(kParts[0], -200), flying(kParts[1], -100), flying(kParts[2], -100), flying(kParts[3], 100)}));
    addStep([&panel = *fitSeat] { showWaitingSeat(panel.item()); });
    addStage(kLeg.poppingUpAt({228.35f, 150.45f}).takenAtFinger(), fit(legs, ontoSilhouette));
    addStage(std::move(fitSeat));
}

} // namespace ombrevale
