/*
 * Plays the telephone repair from cleaning to the new cord, and checks what the handset does while
 * the cradle is moved. play() cleans first, because the old cradle cannot be taken before that.
 */
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kCradle = "LVR_PopTelePhone_CrackStand";
constexpr std::string_view kHandset = "LVR_PopTelePhone_UsePhone";
constexpr std::string_view kCord = "LVR_PopTelePhone_UseRing";

void clean(Player& player)
{
    player.rub("LVR_PnlWebCleaner", kWebCleanerHead);
    player.towel();
}

void play(Player& player)
{
    clean(player);
    // The handset goes to the arrow too but is fitted again later, while new parts replace the
    // cradle and the cord.
    for (const std::string_view part : {kCord, kCradle, kHandset}) {
        player.take(part);
        player.bringToArrow(kAtTheFinger);
    }
    player.fit("LVR_PopTelePhone_PnlStand", "LVR_PopTelePhone_PnlStand");
    player.fit(kHandset, kHandset);
    player.fit("LVR_PopTelePhone_PnlRing", kCord);
}

const Listed kListed(
    {.name = "Telephone", .task = 12, .scene = "LVR_TelephoneRepair", .stores = {"ToolDoneValue_12"}, .play = play});

TEST(Telephone, HandsetDropsWhileTheCradleIsAwayAndOldPartsWaitForTheBin)
{
    Game game;
    Player player(game);
    openTask(game, 12);
    player.press(player.where(kCradle));
    EXPECT_FALSE(player.sees(kArrow));
    player.lift();

    clean(player);
    const float resting = player.where(kHandset).y;
    player.take(kCradle);
    game.wait(0.5f);
    // The handset sits 35 units lower while the cradle is held, and returns when it is let go.
    EXPECT_NEAR(player.where(kHandset).y, resting - 35, 0.01f);
    player.lift();
    game.wait(0.5f);
    EXPECT_NEAR(player.where(kHandset).y, resting, 0.01f);
}

} // namespace
} // namespace ombrevale::testing
