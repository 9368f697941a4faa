#include "tests/support/whole_game.h"

#include "shell/controls.h"

#include <random>

namespace ombrevale::testing {
namespace {

/// The last job to be done brings the reset popup, whether it is a task or a fallen thing.
void repairEverything(RoomPlayer& player, std::uint32_t orderSeed)
{
    std::vector<Job> order(jobs().begin(), jobs().end());
    std::ranges::shuffle(order, std::mt19937(orderSeed));
    for (const Job& each : order) {
        if (player.sees("ResetPopup") || !player.isOpen(each))
            continue;
        player.repair(each);
        if (orderSeed % 2 == 0 && !player.sees("ResetPopup"))
            player.putThingsBack();
    }
    player.finishRoom();
}

void unlockALookForTheSofa(RoomPlayer& player)
{
    constexpr std::string_view kLockedLook = "LVR_Deco_SubThumb_9_4";
    player.chooseCategory("LVR_MainThumb_Sofa.png");
    player.tap(kLockedLook);
    player.waitForScene("LoadingVideo");
    player.waitForScene(kHub);
    player.game.wait(1);
    player.tap(kLockedLook);
    player.closePopups();
    player.waitFor("LVR_Deco_UseItem_9_4");
    player.game.snapshot();
}

} // namespace

void playWholeGame(RoomPlayer& player, std::uint32_t orderSeed)
{
    player.playChores();
    repairEverything(player, orderSeed);

    player.tap("setting_Close");
    unlockALookForTheSofa(player);

    // The popup comes again only with the room.
    player.goToTitle();
    player.enterRoom();
    player.tap("ResetBtn");
    player.waitForScene("LoadingVideo");
    player.waitForScene(kHub);
    player.game.wait(kInputOpensAfter);
}

} // namespace ombrevale::testing
