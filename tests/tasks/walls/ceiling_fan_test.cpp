#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kBody = "LVR_PopFan.png";
constexpr std::string_view kNewBlade = "LVR_PopFan_PnlWing";

void throwBlade(Player& player, std::string_view blade)
{
    player.take(blade);
    player.bringToArrow(kAtTheFinger);
}

void playUpToTheNewBlades(Player& player)
{
    throwBlade(player, "LVR_PopFan_DamageWing_1");
    throwBlade(player, "LVR_PopFan_DamageWing_0");
    player.spray();
    player.towel();
}

void play(Player& player)
{
    playUpToTheNewBlades(player);
    for (int blade = 0; blade < 3; ++blade)
        player.useOnRing(kNewBlade);
}

const Listed
    kListed({.name = "CeilingFan", .task = 13, .scene = "LVR_FanClean", .stores = {"ToolDoneValue_13"}, .play = play});

TEST(CeilingFan, HangsAskewUntilBothBladesAreInTheBin)
{
    Game game;
    Player player(game);
    openTask(game, 13);
    const Vec2 askew = player.where(kBody);
    throwBlade(player, "LVR_PopFan_DamageWing_0");
    game.wait(2);
    EXPECT_EQ(player.where(kBody), askew);
    throwBlade(player, "LVR_PopFan_DamageWing_1");
    game.wait(2);
    EXPECT_GT(player.where(kBody).x, askew.x + 25);
}

TEST(CeilingFan, BladeLetGoOfFliesBackInFrontOfTheFanAndOnlyThenGoesBehindIt)
{
    Game game;
    Player player(game);
    const auto bladeInFront = [&] {
        const std::vector<SeenSprite> seen = game.look().sprites;
        const auto at = [&](std::string_view picture) {
            return std::ranges::find_if(seen,
                                        [&](const SeenSprite& sprite) { return sprite.picture.starts_with(picture); });
        };
        return at("LVR_PopFan_DamageWing_0") > at(kBody);
    };
    openTask(game, 13);
    ASSERT_FALSE(bladeInFront());
    player.grab("LVR_PopFan_DamageWing_0");
    player.bringTo({300, 300});
    for (int step = 0; step < 25; ++step) {
        game.step();
        ASSERT_TRUE(bladeInFront()) << step;
    }
    game.wait(0.5f);
    EXPECT_FALSE(bladeInFront());
}

TEST(CeilingFan, OnAPhoneTheBladeSparklesInPlaceAndRingsMarkTheOpenPlacesUntilItIsDropped)
{
    Game game({.view = kTallPhone});
    Player player(game);
    openTask(game, 13);
    playUpToTheNewBlades(player);
    player.useOnRing(kNewBlade);
    ASSERT_FALSE(player.sparkles().empty());
    EXPECT_LT(distance(player.sparkles().back(), player.where("LVR_PopFan_Wing_0")), 0.1f);

    player.take(kNewBlade);
    ASSERT_EQ(player.rings().size(), 2u);
    EXPECT_LT(distance(player.rings()[0], player.where("LVR_PopFan_Wing_1")), 0.1f);
    EXPECT_LT(distance(player.rings()[1], player.where("LVR_PopFan_Wing_2")), 0.1f);
    player.lift();
    game.wait(1);
    EXPECT_TRUE(player.rings().empty());
    EXPECT_EQ(player.all("LVR_PopFan_Wing").size(), 1u);
}

} // namespace
} // namespace ombrevale::testing
