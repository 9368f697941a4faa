#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr int kTask = 14;
constexpr std::string_view kCrackedShade = "LVR_popJummar_CrackLamp";
constexpr std::string_view kNewShade = "LVR_popJummar_NewLamp";

void clean(Player& player)
{
    player.spray();
    player.towel();
    player.towel();
    player.rub("LVR_PnlBrush", kBristles);
}

void straighten(Player& player)
{
    player.useOnRing("LVR_PnlHummer", kHammerHead);
    player.game.wait(0.9f);
    player.game.snapshot();
}

void play(Player& player, bool bent, int crackedShades)
{
    clean(player);
    if (bent)
        straighten(player);
    for (int i = 0; i < crackedShades; ++i) {
        player.take(kCrackedShade);
        player.bringToArrow();
    }
    for (int i = 0; i < crackedShades; ++i)
        player.useOnRing("LVR_popJummar_PnlLamp");
}

std::string keyOf(int instance)
{
    return "noOfJummarComplete_" + std::to_string(instance);
}

Playthrough chandelier(int instance, bool bent, int crackedShades)
{
    return {.name = "Chandelier" + std::to_string(instance),
            .task = kTask,
            .instance = instance,
            .scene = "LVR_JummarRepair",
            .stores = {keyOf(instance)},
            .play = [=](Player& player) { play(player, bent, crackedShades); }};
}

const Listed kListed[] = {Listed(chandelier(0, true, 0)), Listed(chandelier(1, true, 2)),
                          Listed(chandelier(2, false, 3)), Listed(chandelier(3, true, 1))};

TEST(Chandelier, LastOfTheFourStoresItsKeyAndTheJobInOneCommit)
{
    Game game({.saved = {{keyOf(0), 1}, {keyOf(1), 1}, {keyOf(3), 1}}});
    Player player(game);
    openTask(game, kTask, 2);
    play(player, false, 3);
    EXPECT_TRUE(game.store.saved.contains("ToolDoneValue_14"));
    for (const Saved& commit : game.store.commits)
        EXPECT_EQ(commit.contains(keyOf(2)), commit.contains("ToolDoneValue_14"));
}

TEST(Chandelier, ShadeTakenWhileAnotherFallsStaysWholeAndEveryThrowCounts)
{
    Game game;
    Player player(game);
    openTask(game, kTask, 2);
    clean(player);
    player.waitFor(kCrackedShade);
    const std::vector<SeenSprite> shades = player.all(kCrackedShade);

    player.grab(shades[0].box.centre());
    player.bringToArrow();
    player.grab(shades[1].box.centre());
    ASSERT_EQ(player.all(kCrackedShade).size(), 3u);
    game.wait(1);
    const std::vector<SeenSprite> carried = player.all(shades[1].picture);
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_NEAR(carried[0].box.width, shades[1].box.width, 0.1f);
    player.bringToArrow();
    player.grab(shades[2].box.centre());
    player.bringToArrow();

    player.take("LVR_popJummar_PnlLamp");
    EXPECT_EQ(player.rings().size(), 3u);
}

TEST(Chandelier, HammerStraighteningTheLeftArmComesDownOnBrassAndNotOnAShade)
{
    // The hammer lands on ring 0's middle, and its head rises by 25 with each of the three blows.
    Game game;
    Player player(game);
    openTask(game, kTask, 3);
    clean(player);
    player.take("LVR_PnlHummer");
    const Vec2 dent = player.where(kRing);
    std::vector<SeenSprite> shades = player.all(kCrackedShade);
    std::ranges::copy(player.all(kNewShade), std::back_inserter(shades));
    ASSERT_EQ(shades.size(), 3u);
    for (const SeenSprite& shade : shades)
        for (const float lift : {0, 25, 50})
            for (const float along : {0, 40})
                EXPECT_FALSE(shade.box.contains(dent + Vec2{along, lift})) << shade.picture << " on blow " << lift / 25;
}

TEST(Chandelier, HammerRingAndReturningShadeFindTheirPlacesOnAPhone)
{
    const auto places = [](Size view) {
        Game game({.view = view});
        Player player(game);
        openTask(game, kTask, 3);
        clean(player);
        player.take("LVR_PnlHummer");
        const Vec2 dent = player.where(kRing);
        player.bringTo(dent, kHammerHead);
        player.take(kCrackedShade);
        player.bringTo({500, 400});
        game.wait(0.6f);
        return std::array{dent, player.where(kCrackedShade), player.where(kRing)};
    };
    const auto onTablet = places(kTablet);
    const auto onPhone = places(kTallPhone);
    for (std::size_t i = 0; i < onTablet.size(); ++i)
        EXPECT_LT(distance(onPhone[i], onTablet[i]), 0.1f) << i;
}

} // namespace
} // namespace ombrevale::testing
