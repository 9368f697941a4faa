/*
 * Builds a cleaning task out of placed pictures and a queue of tool stages. The constructor lays
 * the board and three sets of dirt over it, then adds one stage after another: webs are swept,
 * smudges rubbed, stains sprayed and the same stains wiped. The stages are given the dirt they
 * work on, so placing has to come before queueing. The stains serve two stages, and spraying must
 * be added before wiping.
 */
#include "tasks/electrical/wall_switchboard.h"

#include "tasks/common/stroke.h"

namespace ombrevale {
namespace {

// The first two pictures are used twice, the second time mirrored with flipX for the right half of
// the board.
constexpr Placement kStains[] = {
    {"LVR_PopBigSwitchBoard_SprayDirt_1.png", {103.42f, 439.84f}},
    {"LVR_PopBigSwitchBoard_SprayDirt_2.png", {104.45f, 760.71f}},
    {"LVR_PopBigSwitchBoard_SprayDirt_1.png", {655.36f, 438.31f}, {.flipX = true}},
    {"LVR_PopBigSwitchBoard_SprayDirt_2.png", {651.26f, 761.48f}, {.flipX = true}},
    {"LVR_PopBigSwitchBoard_SprayDirt_3.png", {379.9f, 461.34f}},
    {"LVR_PopBigSwitchBoard_SprayDirt_4.png", {158.72f, 512.77f}},
    {"LVR_PopBigSwitchBoard_SprayDirt_5.png", {585.73f, 508.16f}},
};

constexpr std::string_view kSmudge = "LVR_PopBigSwitchBoard_TowelDirt.png";
constexpr Placement kSmudges[] = {
    {kSmudge, {132.1f, 611.02f}},  {kSmudge, {203.78f, 611.79f}}, {kSmudge, {273.41f, 610.25f}},
    {kSmudge, {343.04f, 609.49f}}, {kSmudge, {414.72f, 611.02f}}, {kSmudge, {485.38f, 610.25f}},
    {kSmudge, {269.31f, 482.83f}},
};

constexpr Placement kWebs[] = {
    {"LVR_PopBigSwitchBoard_BrushDirt_1.png", {407.55f, 736.91f}},
    {"LVR_PopBigSwitchBoard_BrushDirt_2.png", {145.41f, 724.63f}},
    {"LVR_PopBigSwitchBoard_BrushDirt_2.png", {480.26f, 473.62f}},
    {"LVR_PopBigSwitchBoard_BrushDirt_2.png", {584.7f, 749.96f}},
    {"LVR_PopBigSwitchBoard_BrushDirt_3.png", {160.77f, 483.6f}},
    {"LVR_PopBigSwitchBoard_BrushDirt_3.png", {380.93f, 488.97f}},
    {"LVR_PopBigSwitchBoard_BrushDirt_4.png", {591.87f, 471.32f}},
    {"LVR_PopBigSwitchBoard_BrushDirt_4.png", {590.85f, 636.35f}},
};

} // namespace

LVR_BigSwitchBordRepair::LVR_BigSwitchBordRepair() : TaskScene({.doneSlot = 4, .backdrop = "LVR_CommonPopup_BG1.png"})
{
    createSprite(popupFrame, "LVR_PopBigSwitchBoard.png", kOpeningCentre);
    const Stains sprayDirts = placeStains(*this, kStains, {.scale = {1.1f, 1.1f}});
    const Sprites towelDirts = placeAll(*this, kSmudges);
    const Sprites webDirts = placeAll(*this, kWebs);

    // Two stages use this one description, the rub on the smudges and the wipe after the spray, so
    // a change here shows in both.
    const Tool towel = kTowel.fromLeft(centred(144)).takenAtFinger();
    addStage(kWebCleaner.fromLeft(centred(144)).with(&Tool::itemScale, 0.8f), sweep(webDirts));
    addStage(towel, rub(towelDirts, {.sound = kTowelSound}));
    addStage(kSpray.fromLeft(centred(210)).takenAtFinger(), spray(sprayDirts));
    addStage(towel, wipe(sprayDirts));
}

} // namespace ombrevale
