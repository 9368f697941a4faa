/*
 * Plays the fireplace repair from plaster to guard, and checks the match and the guard more
 * closely. mendAndLayLogs() has to come before lightTheFire(), and the guard comes last; the tests
 * reuse these steps to reach the moment they look at.
 */
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kMatch = "LVR_PopChimni_Machish_1";
constexpr std::string_view kFlame = "LVR_PopChimni_Machish_Fire";
constexpr std::string_view kGuard = "LVR_Chimni_PopSetRelling";
// Offset from the held point to the match's head: to bring the head to (100, 200), the finger goes
// to (110, 140).
constexpr Vec2 kMatchHead{-10, 60};

void mendAndLayLogs(Player& player)
{
    player.dipTrowel();
    player.fill("LVR_PopChimni_MittiTool", {-25, 105});
    player.rub("LVR_PopTipai_ThumbPlaster");
    for (int log = 0; log < 4; ++log)
        player.useOnRing("LVR_PopChimni_PnlWood");
}

void lightTheFire(Player& player)
{
    player.take(kMatch);
    player.game.wait(0.3f);
    player.bringToArrow(kMatchHead);
    player.game.wait(0.4f);
    player.game.snapshot();
    // The match is carried twice, first to be struck and then to light the wood; the hand shows
    // that it can be taken again.
    player.waitUntil([&] { return player.sees(kHand); }, "the lit match");
    player.take(kMatch);
    player.bringToArrow(kMatchHead);
    player.game.wait(0.6f);
    player.game.snapshot();
}

void play(Player& player)
{
    mendAndLayLogs(player);
    lightTheFire(player);
    player.fit(kGuard, kGuard);
}

const Listed kListed(
    {.name = "Fireplace", .task = 15, .scene = "LVR_ChimniRepair", .stores = {"ToolDoneValue_15"}, .play = play});

TEST(Fireplace, MatchIsStruckAtItsArrowOnATallPhoneAndStaysAlightWhenDropped)
{
    Game game({.view = kTallPhone});
    Player player(game);
    openTask(game, 15);
    mendAndLayLogs(player);

    player.take(kMatch);
    // The head is held at the wood before it has been struck, which must not light a fire.
    player.moveTo(player.where("LVR_PopChimni_SetWood_0") + Vec2{50, 100} - kMatchHead);
    game.wait(1);
    EXPECT_FALSE(player.sees("LVR_PopChimni_WoodFire"));
    player.moveTo(player.where(kArrow) - kMatchHead);
    player.lift();
    game.wait(1.5f);
    ASSERT_TRUE(player.sees(kFlame));

    player.take(kMatch);
    player.bringTo({650, 300});
    game.wait(1);
    EXPECT_EQ(player.all(kFlame).size(), 1u);
    EXPECT_FALSE(player.sees(kArrow));
    EXPECT_FALSE(player.sees(kHand));
}

TEST(Fireplace, GuardIsNotSetDownBeforeItHasLeftThePanel)
{
    Game game;
    Player player(game);
    openTask(game, 15);
    mendAndLayLogs(player);
    lightTheFire(player);

    const Vec2 topEdge = player.waitFor(kGuard) + Vec2{0, 30};
    // No lift() follows: the task is saved while the guard is still held, after 40 units but not
    // after 5.
    player.grab(topEdge);
    player.moveTo(topEdge + Vec2{0, 5});
    EXPECT_FALSE(game.store.saved.contains("ToolDoneValue_15"));
    player.moveTo(topEdge + Vec2{0, 40});
    EXPECT_TRUE(game.store.saved.contains("ToolDoneValue_15"));
}

} // namespace
} // namespace ombrevale::testing
