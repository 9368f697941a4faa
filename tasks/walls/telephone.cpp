/*
 * Builds the telephone task: webs are swept, smudges rubbed off, three old parts thrown away and
 * three new ones fitted. One index ties the tables together, picking an old part, its place, its
 * new tool and the sprites made from them. While the old parts are being thrown away, a set of
 * callbacks keeps the handset and the cord in step with what is taken, let go or returned.
 */
#include "tasks/walls/telephone.h"

#include "engine/log.h"
#include "tasks/common/dustbin.h"
#include "tasks/common/fitting.h"
#include "tasks/common/stroke.h"

namespace ombrevale {
namespace {

// The rows of `kOldParts`, `kPlaces` and `kNewParts` follow this order, so a change here needs the
// same change in all three.
enum Part { kCradle, kHandset, kCord };

// The cord's anchor lies near its top right corner, so it swings from that end.
constexpr Placement kOldParts[] = {
    {"LVR_PopTelePhone_CrackStand.png", {410.62f, 779.13f}},
    {"LVR_PopTelePhone_UsePhone.png", {396.29f, 770.69f}, {.rotation = 15}},
    {"LVR_PopTelePhone_UseRing.png", {315.39f, 547.31f}, {.anchor = {0.85f, 0.95f}}},
};

constexpr Placement kPlaces[] = {
    {"LVR_PopTelePhone_PnlStand.png", {397.31f, 747.66f}, {.hidden = true}},
    {"LVR_PopTelePhone_UsePhone.png", {395.26f, 753.03f}, {.hidden = true}},
    {"LVR_PopTelePhone_UseRing.png", {265.22f, 663.99f}, {.hidden = true}},
};

constexpr Tool kNewParts[] = {
    newPart("LVR_PopTelePhone_PnlStand.png", "LVR_PopTelePhone_PnlStand.png").waitingAt({397.31f, 154.29f}),
    newPart("LVR_PopTelePhone_UsePhone.png", "LVR_PopTelePhone_UsePhone.png").waitingAt({395.26f, 148.15f}),
    newPart("LVR_PopTelePhone_PnlRing.png", "LVR_PopTelePhone_UseRing.png").waitingAt({401.41f, 155.06f}),
};

constexpr Placement kWebs[] = {
    {"LVR_SpiderWeb_2.png", {337.92f, 575.71f}},
    {"LVR_SpiderWeb_10.png", {405.5f, 789.11f}},
    {"LVR_SpiderWeb_11.png", {448.51f, 660.15f}},
};

constexpr Placement kSmudges[] = {
    {"LVR_TowelDirt_2.png", {309.25f, 789.88f}},
    {"LVR_TowelDirt_3.png", {454.66f, 584.16f}},
};

// One round takes 8 s and passes through +10, 0, -10 and 0 degrees from where it began. The turns
// are relative and add up to nothing, so the cord does not creep.
Action swing()
{
    return forever(rotateBy(2, 10), rotateBy(2, -10), rotateBy(2, -10), rotateBy(2, 10));
}

/// The handset lies on the cradle and drops when that is taken; the cord swings except in the hand.
Handling oldPartHandling(const Sprites& oldParts)
{
    // The callbacks refer to the sprites themselves, not to the list, so only the sprites have to
    // outlive them.
    Sprite& handset = *oldParts[kHandset];
    Sprite& cord = *oldParts[kCord];
    const auto moveHandset = [&handset](Action motion) {
        // A handset that is no longer available, such as one already thrown away, must not be
        // moved by the cradle.
        if (!handset.is(State::Available))
            return;
        // Moves that run together add up, so a drop still under way would spoil the way back.
        handset.stopActions();
        handset.run(std::move(motion));
    };
    const auto onTake = [moveHandset, &cord](int part) {
        if (part == kCradle)
            moveHandset(sequence(moveBy(0.2f, {0, -35}), hop(0.2f, 5, 2)));
        // The swing is relative to the angle it starts from. A cord caught at 10 degrees and not
        // reset would swing between 0 and 20 after its return.
        if (part == kCord)
            cord.setRotation(0);
    };
    const auto onRelease = [moveHandset](int part) {
        // The target is absolute, so the handset gets back to its place even if the cradle is let
        // go halfway through the drop.
        if (part == kCradle)
            moveHandset(moveTo(0.2f, kOldParts[kHandset].position));
    };
    const auto onReturn = [&cord](int part) {
        if (part == kCord)
            cord.run(swing());
    };
    return {.holdOffset = {},
            .reach = ThrowStyle::kAtFinger,
            .onTake = onTake,
            .onRelease = onRelease,
            .onReturn = onReturn};
}

} // namespace

LVR_TelephoneRepair::LVR_TelephoneRepair() : TaskScene({.doneSlot = 12, .backdrop = "LVR_CommonPopup_BG3.png"})
{
    createSprite(*this, "LVR_PopTelePhone_Tool.png", {389.12f, 426.03f});
    createSprite(*this, "LVR_PopTelePhone.png", {395.26f, 644.03f});
    const Sprites oldParts = placeAll(*this, kOldParts);
    const Sprites partHints = placeAll(*this, kPlaces);
    const Sprites spiderWebs = placeAll(*this, kWebs);
    const Sprites towelDirts = placeAll(*this, kSmudges);
    oldParts[kCord]->run(swing());

    addStage(kWebCleaner.waitingAt({403.46f, 155.06f}), sweep(spiderWebs));
    addStage(kTowel.waitingAt({392.19f, 151.99f}).takenAtFinger(), rub(towelDirts, {.sound = kTowelSound}));
    addStage(throwAway(oldParts, {.handling = oldPartHandling(oldParts),
                                  .onThrown = [](int count) { logLine("countToolDone = {}", count); }}));
    // Each part gets a stage of its own, so the cradle is in place before the handset is offered,
    // and the handset before the cord.
    for (const Part part : {kCradle, kHandset, kCord})
        addStage(kNewParts[part].takenAtFinger(),
                 fit({partHints[part]}, {.praise = part == kCord ? Praise::None : Praise::Each}));
}

} // namespace ombrevale
