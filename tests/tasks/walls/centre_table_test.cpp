/*
 * Plays the centre table job in a fixed order: wash, fill the cracks, plaster, paint, then fit the
 * new stand. The test breaks into this order to check the cement after a first rub with the
 * plasterer, and to let go of the stand before it is fitted.
 */
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kNewStand = "LVR_PopTipai_ThumbStand";
constexpr std::string_view kPlasterer = "LVR_PopTipai_ThumbPlaster";
constexpr Vec2 kPlastererEdge{-35, 115};

void washAndFill(Player& player)
{
    player.spray();
    player.towel();
    player.dipTrowel();
    player.fill("LVR_PopTipai_CementUseTool", {-35, 15});
}

void plasterAndPaint(Player& player)
{
    player.fill(kPlasterer, kPlastererEdge);
    player.rub("LVR_PopTipai_ThumbColor");
}

void play(Player& player)
{
    washAndFill(player);
    plasterAndPaint(player);
    player.fit(kNewStand, "LVR_PopTipai_Stand");
}

const Listed kListed(
    {.name = "CentreTable", .task = 16, .scene = "LVR_SofaTableRepair", .stores = {"ToolDoneValue_16"}, .play = play});

TEST(CentreTable, FadedCementStaysAwayAndTheStumpGivesWayOnlyWhileTheStandIsCarried)
{
    Game game;
    Player player(game);
    openTask(game, 16);
    washAndFill(player);
    player.rub(kPlasterer, kPlastererEdge, 60);
    // Once the plasterer has rubbed the cement away, it must not show again.
    EXPECT_FALSE(player.sees("LVR_PopTipai_CrackPlaster_1"));
    plasterAndPaint(player);

    // While the stand is in hand the table shows picture 2 without its stump; letting go too early
    // must bring picture 1 back.
    player.take(kNewStand);
    EXPECT_FALSE(player.sees("LVR_PopTipai_Crack"));
    EXPECT_TRUE(player.sees("LVR_PopTipai_2"));
    player.lift();
    game.wait(1);
    EXPECT_TRUE(player.sees("LVR_PopTipai_1"));
    EXPECT_FALSE(player.sees("LVR_PopTipai_Stand"));
}

} // namespace
} // namespace ombrevale::testing
