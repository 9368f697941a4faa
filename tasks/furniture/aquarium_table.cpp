/*
 * Plays a two-stage repair: a trowel loaded from a bowl fills a patch over the crack, then a paint
 * tool strokes that patch. Both stages work on the same patch sprite, so the filling has to come
 * first.
 */
#include "tasks/furniture/aquarium_table.h"

#include "tasks/common/stroke.h"
#include "tasks/common/trowel.h"

namespace ombrevale {
namespace {

constexpr Vec2 kCrack{394.24f, 588.76f};
constexpr Bowl kCement{.picture = "LVR_PopAquaTable_BowlTrowel.png", .loadedTrowel = "LVR_PopAquaTable_PnlTrowel.png"};
constexpr Tool kPaint{"LVR_PopTipai_ThumbColor.png", "LVR_PopAquaTable_UseColorTool.png"};

} // namespace

LVR_AquaTableRepair::LVR_AquaTableRepair() : TaskScene({.doneSlot = 6, .backdrop = "LVR_CommonPopup_BG5.png"})
{
    createSprite(*this, "LVR_PopAquaTable.png", {384, 607.18f});
    Sprite& crack = createSprite(*this, "LVR_PopAquaTable_Crack_0.png", kCrack);
    // Shares the crack's point and starts at opacity 0, so the bare crack shows until the filling
    // stage.
    Sprite& patch = place(*this, {"LVR_PopAquaTable_Crack_1.png", kCrack, {.opacity = 0}});

    addStage(kTrowel.waitingAt(kTrowelSlot).reaching({-50, 0, 50, 50}),
             dipThen(kCement, fill({&patch}, {.sound = kShineSound, .exit = Exit::Quiet})));
    addStage(kPaint.waitingAt({384, 149.69f}),
             stroke({{.area = &patch, .companion = &crack}}, kRubPace, {.sound = kTowelSound, .exit = Exit::Quiet}));
}

} // namespace ombrevale
