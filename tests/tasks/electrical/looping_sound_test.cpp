#include "shell/router.h"
#include "tests/support/playthrough.h"
#include "tests/support/wires.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A sound that repeats for as long as the player holds something.
struct Loop {
    std::string name;
    int task;
    std::function<void(Player&)> start;
    std::string sound;
};

void PrintTo(const Loop& loop, std::ostream* out)
{
    *out << loop.name;
}

const Loop kLoops[] = {
    {"Spark", 1, [](Player& player) { player.grab(player.where(kWirePanel) + kRedWire.first); }, "eSpark.mp3"},
    {"FoamSpray", 3, [](Player& player) { player.grab("LVR_SPopup_PnlFromSpray"); }, "FormSpraySFX.mp3"},
};

using HeldLoop = ::testing::TestWithParam<Loop>;

// The close button cannot be reached while the finger holds something, but the scene can still go from under it.
TEST_P(HeldLoop, EndsWithTheSceneThatIsLeftWhileItPlays)
{
    Game game;
    Player player(game);
    game.wait(2);
    const Scene* home = game.engine.runningScene();
    openTask(game, GetParam().task);
    GetParam().start(player);
    ASSERT_THAT(game.audio.runningLoops(), ElementsAre(GetParam().sound));

    game.engine.replaceScene(LoadingScreen::createScene(kPreviousScene, true));
    player.waitUntil([&] { return game.engine.runningScene() == home; }, "the scene beneath");
    EXPECT_THAT(game.audio.runningLoops(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Electrical, HeldLoop, ::testing::ValuesIn(kLoops), ::testing::PrintToStringParamName());

} // namespace
} // namespace ombrevale::testing
