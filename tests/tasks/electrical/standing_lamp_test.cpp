#include "tests/support/playthrough.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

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

constexpr Vec2 kLowerJoint{247.81f, 463.64f};
constexpr Vec2 kUpperJoint{407.55f, 574.18f};

TEST(StandingLamp, HammerLetGoShortOfTheRingComesBackForTheSameJointAndStraightensOnlyThatOne)
{
    Game game;
    Player player(game);
    openTask(game, 5);
    const Rect top = player.all("LVR_PopLamp_Joint_2").at(0).box;

    player.grab("LVR_PnlHummer");
    EXPECT_THAT(player.rings(), ElementsAre(kLowerJoint));
    player.moveTo({600, 300});
    player.lift();
    EXPECT_THAT(player.rings(), IsEmpty());
    player.grab("LVR_PnlHummer");
    EXPECT_THAT(player.rings(), ElementsAre(kLowerJoint));
    player.lift();

    player.useOnRing("LVR_PnlHummer", kHammerHead);
    player.waitFor("LVR_PnlHummer");
    EXPECT_TRUE(player.sees("LVR_PopLamp_Joint_3"));
    EXPECT_EQ(player.all("LVR_PopLamp_Joint_2").at(0).box, top);
    player.grab("LVR_PnlHummer");
    EXPECT_THAT(player.rings(), ElementsAre(kUpperJoint));
}

TEST(StandingLamp, StandsItsMenuPictureInTheTopLeftCornerOnEveryScreen)
{
    for (const auto& [view, lift] : {std::pair{kTablet, 0.f}, std::pair{kPhone, 128.f}}) {
        Game game({.view = view});
        openTask(game, 5);
        EXPECT_EQ(Player(game).where("setting_Menu"), (Vec2{55, 969 + lift})) << view.width;
    }
}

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
