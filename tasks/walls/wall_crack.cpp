/*
 * Builds the task of mending one of two cracks, picked from a table by a global that must be set
 * before the scene is constructed. The open crack, its filling and its plaster share one point,
 * and the trowel, the plasterer and the roller work through them in three stages. Completion is
 * recorded for the wall cracks as well as in the usual way.
 */
#include "tasks/walls/wall_crack.h"

#include "shell/game_handler.h"
#include "shell/globals.h"
#include "tasks/common/stroke.h"
#include "tasks/common/trowel.h"

namespace ombrevale {
namespace {

// What differs between the two cracks; positions, tools and stages are shared. The second row
// leaves out `ringOffset` and so gets a zero offset.
struct Crack {
    int doneSlot;
    std::string_view backdrop;
    std::string_view open;
    std::string_view filled;
    std::string_view plastered;
    Vec2 ringOffset = {};
};

/// The first is in the floorboards, the second in the wall.
constexpr Crack kCracks[] = {
    {19,
     "LVR_WallCrackPop_BG1.png",
     "LVR_PopWallCrack_Crack_1_1.png",
     "LVR_PopWallCrack_Crack_1_2.png",
     "LVR_PopWallCrack_Crack_1_3.png",
     {-50, 0}},
    {20, "LVR_WallCrackPop_BG2.png", "LVR_PopWallCrack_Crack_2_1.png", "LVR_PopWallCrack_Crack_2_2.png",
     "LVR_PopWallCrack_Crack_2_3.png"},
};

constexpr Vec2 kCrackPoint{391.17f, 566.5f};
constexpr Vec2 kSlot{384, 149.69f};
constexpr Rect kAtTheFinger{0, 0, 60, 60};
constexpr Bowl kCement{
    .picture = "LVR_PopTipai_Cement.png", .loadedTrowel = "LVR_PopTipai_CementUseTool.png", .praisesDip = true};
constexpr Tool kRoller{"LVR_PopTipai_ThumbColor.png", "LVR_PopWallCrack_UseColorTool.png", kAtTheFinger};
// The limit is borrowed, so a change to `kRubPace` reaches the painting too.
constexpr Pace kPaintPace{-2, kRubPace.limit};

// Any value other than 2 picks the first crack. The reference is to a constant table, so it stays
// valid.
const Crack& chosenCrack()
{
    return kCracks[whichWallCrackRepair == 2 ? 1 : 0];
}

} // namespace

LVR_WallCrackRepair::LVR_WallCrackRepair()
    : TaskScene({.doneSlot = chosenCrack().doneSlot,
                 .backdrop = chosenCrack().backdrop,
                 .backdropPosition = kBackdropShifted})
{
    const Crack& crack = chosenCrack();
    Sprite& hole = createSprite(*this, crack.open, kCrackPoint);
    Sprite& filling = place(*this, {crack.filled, kCrackPoint, {.opacity = 0}});
    Sprite& plaster = place(*this, {crack.plastered, kCrackPoint, {.opacity = 0}});

    // The open crack is hidden once the filling is done, not at the first touch, as the filling
    // starts at opacity 0 and could not yet cover it.
    addStage(kTrowel.waitingAt(kTrowelSlot),
             dipThen(kCement, fill({&filling}, {.sound = kShineSound,
                                                .ringOffset = crack.ringOffset,
                                                .exit = Exit::Quiet,
                                                .onDone = [&hole](int) { hole.hide(); }})));
    // The two layers change at different paces: the filling at `kRubPace`, the plaster at
    // `kFillPace`.
    addStage(
        kPlasterer.waitingAt(kSlot).reaching(kAtTheFinger),
        stroke(
            {{.area = &filling, .companion = &plaster}}, kRubPace,
            {.sound = kTowelSound, .ringOffset = crack.ringOffset, .companionPace = kFillPace, .exit = Exit::Quiet}));
    addStage(kRoller.waitingAt(kSlot),
             stroke({{&plaster}}, kPaintPace, {.sound = kTowelSound, .rings = false, .exit = Exit::Quiet}));
}

void LVR_WallCrackRepair::recordCompletion()
{
    GameHandler::get().setWallCrackCompleteValue();
    // The base class still has its own recording to do, so an override must pass the call on.
    TaskScene::recordCompletion();
}

} // namespace ombrevale
