#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

void straighten(Player& player)
{
    for (int joint = 0; joint < 2; ++joint) {
        player.useOnRing("LVR_PnlHummer", kHammerHead);
        player.game.wait(1.95f);
        player.game.snapshot();
    }
    for (const float pause : {1.8f, 0.65f, 0.9f}) {
        player.game.wait(pause);
        player.game.snapshot();
    }
}

void play(Player& player)
{
    straighten(player);
    for (const std::string part : {"3", "1", "4", "2"})
        player.fit("LVR_PopLamp_Thumb_" + part, "LVR_PopLamp_SetItem_" + part);
    EXPECT_FALSE(player.sees("LVR_PopLamp_ComplteLamp"));
}

const Listed kListed(
    {.name = "StandingLamp", .task = 5, .scene = "LVR_StandLampRepair", .stores = {"ToolDoneValue_5"}, .play = play});

TEST(StandingLamp, PartsLieApartInThePanelSoThatOneTouchTakesOne)
{
    Game game;
    Player player(game);
    openTask(game, 5);
    straighten(player);
    game.wait(2);

    const std::vector<SeenSprite> items = player.all("LVR_PopLamp_Thumb");
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_LT(items[i - 1].box.right(), items[i].box.x);
    EXPECT_FALSE(player.sees("LVR_PopLamp_SetItem"));
}

} // namespace
} // namespace ombrevale::testing
