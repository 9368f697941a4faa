/*
 * Plays one of two variants of an armchair repair, chosen by a global index that is copied when
 * the scene is built. Index 0 starts by rubbing off dirt, any other index by replacing a leg, and
 * both go on to sew the same four tears. Finishing is noted per variant, and the base class hears
 * of it once both are noted.
 */
#include "tasks/furniture/chair.h"

#include "shell/game_handler.h"
#include "shell/globals.h"
#include "tasks/common/dustbin.h"
#include "tasks/common/fitting.h"
#include "tasks/common/needle.h"
#include "tasks/common/stroke.h"

namespace ombrevale {
namespace {

constexpr Vec2 kLeg{231.42f, 441.38f};
constexpr float kFirstSlotY = 154.29f;
constexpr Tool kNewLeg = newPart("LVR_PopChairThumbStand.png", "LVR_PopChairUseStand.png").reaching(kWideReach);

constexpr Tear kTears[] = {
    {{"LVR_PopChairCrack_0.png", "LVR_PopChair_Shilay_0_1.png", "LVR_PopChair_Shilay_0_2.png"},
     {451.58f, 723.86f},
     {95, {526.34f, 755.33f}, {30, -50}, {420.86f, 654.78f}, 0, {376.83f, 656.31f}, {-20, -20}}},
    {{"LVR_PopChairCrack_1.png", "LVR_PopChair_Shilay_1_1.png", "LVR_PopChair_Shilay_1_2.png"},
     {471.04f, 730.77f},
     {0, {436.22f, 812.91f}, {30, 50}, {539.65f, 711.58f}, -75, {525.12f, 660.24f}, {30, -20}}},
    {{"LVR_PopChairCrack_2.png", "LVR_PopChair_Shilay_2_1.png", "LVR_PopChair_Shilay_2_2.png"},
     {467.97f, 561.9f},
     {0, {526.34f, 575.71f}, {30, 50}, {456.7f, 619.47f}, 75, {409.6f, 598.74f}, {-30, 20}}},
    {{"LVR_PopChairCrack_3.png", "LVR_PopChair_Shilay_3_1.png", "LVR_PopChair_Shilay_3_2.png"},
     {421.89f, 534.26f},
     {45, {476.16f, 580.4f}, {50, 0}, {422.91f, 484.28f}, -20, {390.14f, 461.34f}, {-20, -20}}},
};

} // namespace

LVR_ChairRepair::LVR_ChairRepair()
    : TaskScene({.doneSlot = 11, .backdrop = "LVR_CommonPopup_BG2.png"}), chairIndex(whichChairRepair)
{
    const bool lame = chairIndex != 0;
    Sprite& brokenLeg = place(*this, {"LVR_PopChair_CrackLeg.png", kLeg, {.hidden = !lame}});
    // On the first chair this is just the sound leg, in view from the start. On the other it stays
    // hidden at the broken leg's place, as the target for the new one.
    Sprite& legHint = place(*this, {kNewLeg.picture, kLeg, {.hidden = lame}});
    createSprite(*this, "LVR_PopChair_Chair.png", {402.43f, 569.57f});
    // Null on the lame chair, whose branch below does not use it.
    Sprite* chairDirt = lame ? nullptr : &createSprite(*this, "LVR_PopChairDirt.png", {446.46f, 649.4f});
    const std::vector<Seam> seams = placeTears(*this, kTears);

    if (lame) {
        addStage(throwAway({&brokenLeg}, {.fall = tumblingFall(), .lingers = 0.5f}));
        addStage(
            kNewLeg.fromRight(centred(kFirstSlotY)).takenAtFinger(),
            fit({&legHint}, {.blink = {.low = 50}, .settle = popFrom(1.5f), .waitsToSettle = true, .rings = true}));
    } else {
        addStage(kSponge.fromRight(centred(kFirstSlotY)).takenAtFinger(),
                 rub({chairDirt}, {.sound = kSoapSound, .exit = Exit::Swing}));
    }
    addStage(kNeedle.fromRight(centred(140.47f)).takenAtFinger(), sew(seams, {.straightWhenTaken = true}));
    addStep([seams] { fadeStitches(seams); });
}

// The index counts from 0 but the stored numbers from 1. Finishing chair 0 first stores 1, and as
// number 2 does not read 1 yet, the base version is not called; that happens when the other chair
// is finished.
void LVR_ChairRepair::recordCompletion()
{
    GameHandler& progress = GameHandler::get();
    progress.setUserDefaultnoOfChairComplete(chairIndex == 0 ? 1 : 2);
    if (progress.getUserDefaultnoOfChairComplete(1) == 1 && progress.getUserDefaultnoOfChairComplete(2) == 1)
        TaskScene::recordCompletion();
}

} // namespace ombrevale
