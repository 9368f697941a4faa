/*
 * Plays the aquarium table job: the trowel is dipped before the filling, and the colour is rubbed
 * on last.
 */
#include "tests/support/playthrough.h"

namespace ombrevale::testing {
namespace {

void play(Player& player)
{
    player.dipTrowel();
    player.fill("LVR_PopAquaTable_PnlTrowel", {-25, 25});
    player.rub("LVR_PopTipai_ThumbColor");
}

const Listed kListed(
    {.name = "AquariumTable", .task = 6, .scene = "LVR_AquaTableRepair", .stores = {"ToolDoneValue_6"}, .play = play});

} // namespace
} // namespace ombrevale::testing
