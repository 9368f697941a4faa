/*
 * Plays the switchboard job, in which the towel is needed twice, once after the cleaner and once
 * after the spray, and lists it with the one key it must store.
 */
#include "tests/support/playthrough.h"

namespace ombrevale::testing {
namespace {

void play(Player& player)
{
    player.rub("LVR_PnlWebCleaner", kWebCleanerHead);
    player.towel();
    player.spray();
    player.towel();
}

const Listed kListed({.name = "WallSwitchboard",
                      .task = 4,
                      .scene = "LVR_BigSwitchBordRepair",
                      .stores = {"ToolDoneValue_4"},
                      .play = play});

} // namespace
} // namespace ombrevale::testing
