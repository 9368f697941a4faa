/*
 * Plays the stool job and checks that one hammer move breaks one leg. The two cracked legs are
 * knocked out first, then three legs and the seat are fitted in that order.
 */
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kHammer = "LVR_PnlHummer";
constexpr std::string_view kCrackedLeg = "LVR_PopStool_CrackPoll";
constexpr std::string_view kNewSeat = "LVR_PopStool_Thumb_1";

void play(Player& player)
{
    for (int leg = 0; leg < 2; ++leg) {
        player.useOnRing(kHammer, kHammerHead);
        player.game.wait(1.95f);
        player.game.snapshot();
    }
    for (int leg = 0; leg < 3; ++leg)
        player.fit("LVR_PopStool_Thumb_0", "LVR_PopStool_UsePoll");
    player.fit(kNewSeat, "LVR_PopStool_UseSeat");
}

const Listed
    kListed({.name = "Stool", .task = 10, .scene = "LVR_StoolRepair", .stores = {"ToolDoneValue_10"}, .play = play});

TEST(Stool, AMoveThatReachesBothCrackedLegsStrikesTheFirstOnlyAndTheSeatWaitsItsTurn)
{
    Game game;
    Player player(game);
    openTask(game, 10);
    const std::vector<SeenSprite> cracked = player.all(kCrackedLeg);
    ASSERT_LT(cracked[1].box.x - cracked[0].box.right(), 40) << "the hammer's head must span the gap";

    player.take(kHammer);
    // Halfway between the two centres the head touches both legs, and the finger stands back by
    // the head's offset.
    player.moveTo((cracked[0].box.centre() + cracked[1].box.centre()) * 0.5f - kHammerHead);
    player.lift();
    player.take(kHammer);
    ASSERT_EQ(player.all(kCrackedLeg).size(), 1u);
    ASSERT_EQ(player.rings().size(), 1u);
    EXPECT_LT(distance(player.rings()[0], cracked[1].box.centre()), 1);

    player.bringTo(player.rings()[0], kHammerHead);
    player.waitFor("LVR_PopStool_Thumb_0");
    game.wait(1);
    EXPECT_FALSE(player.sees(kHammer));
    // The seat is already on show while legs are missing, but a press must leave it where it is.
    player.press(player.where(kNewSeat));
    EXPECT_TRUE(player.sees(kNewSeat));
}

} // namespace
} // namespace ombrevale::testing
