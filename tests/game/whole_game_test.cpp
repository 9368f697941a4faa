/*
 * Plays a whole game on each of three screens, from the first launch to the reset, and checks that
 * the room ends as it began. The counts of rings and textures taken on first entering are compared
 * with those after the reset.
 */
#include "tests/support/whole_game.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

using ::testing::IsEmpty;

struct Sitting {
    const char* name;
    Size view;
    std::uint32_t seed;
};

void PrintTo(const Sitting& sitting, std::ostream* out)
{
    *out << sitting.name;
}

using WholeGame = ::testing::TestWithParam<Sitting>;

TEST_P(WholeGame, IsPlayedFromTheFirstLaunchToAFreshRoom)
{
    Game game({.view = GetParam().view, .seed = GetParam().seed});
    RoomPlayer player(game);
    player.enterRoom();
    const std::size_t textures = game.renderer.textures.size();
    const std::size_t litter = player.rings().size();

    playWholeGame(player, GetParam().seed);

    Saved everything = savedWithAllBut();
    everything.emplace("decorationItmVideoBtn_9_4", std::int64_t{1});
    // One single commit must hold all of it, values included. `includes` relies on both maps being
    // sorted by key.
    EXPECT_TRUE(std::ranges::any_of(game.store.commits,
                                    [&](const Saved& commit) { return std::ranges::includes(commit, everything); }));
    // The reset has to leave the keys in place with a 0: `at` throws for a key that is gone.
    for (const auto& [key, value] : everything)
        EXPECT_EQ(game.store.saved.at(key), Store::Value(std::int64_t{0})) << key;

    EXPECT_EQ(player.rings().size(), litter);
    EXPECT_EQ(game.renderer.textures.size(), textures);
    EXPECT_THAT(game.audio.runningLoops(), IsEmpty());
    EXPECT_THAT(game.host.messages, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(On, WholeGame,
                         ::testing::Values(Sitting{"Tablet", kTablet, 1}, Sitting{"Phone", kPhone, 2},
                                           Sitting{"TallPhone", kTallPhone, 3}),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace ombrevale::testing
