/*
 * Plays the wall crack repair: cement is filled in and smoothed, then colour is rubbed over the
 * crack until it is gone. One play() serves two listed tasks, 19 and 20, which have their own
 * instance and done key but share the key noOfWallCrackComplete.
 */
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kCrack = "LVR_PopWallCrack_Crack";

void play(Player& player)
{
    player.dipTrowel();
    player.fill("LVR_PopTipai_CementUseTool", {-25, 105});
    player.rub("LVR_PopTipai_ThumbPlaster", kAtTheFinger);
    player.take("LVR_PopTipai_ThumbColor");
    EXPECT_TRUE(player.rings().empty());
    player.rubAt(player.where(kCrack), 30);
    player.game.snapshot();
    // The colour stays in hand for both strokes, and the crack must have vanished after this
    // second one.
    player.rubAt(player.where(kCrack), 58);
    player.lift();
    EXPECT_FALSE(player.sees(kCrack));
}

const Listed kInTheFloor({.name = "WallCrack1",
                          .task = 19,
                          .instance = 1,
                          .scene = "LVR_WallCrackRepair",
                          .stores = {"ToolDoneValue_19", "noOfWallCrackComplete"},
                          .play = play});
const Listed kInTheWall({.name = "WallCrack2",
                         .task = 20,
                         .instance = 2,
                         .scene = "LVR_WallCrackRepair",
                         .stores = {"ToolDoneValue_20", "noOfWallCrackComplete"},
                         .play = play});

} // namespace
} // namespace ombrevale::testing
