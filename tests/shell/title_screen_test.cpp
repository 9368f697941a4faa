/*
 * Checks which input the title screen answers and when, and that its animation returns to where it
 * began. The fixture hands over the game as the title is built, so the waits in a test count from
 * that moment. Clicks go to fixed points, which lets a test press a button before it is visible.
 */
#include "shell_fixture.h"

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 kPlay{384, 426};
constexpr Vec2 kName{384, 770};

struct TitleScreen : ::testing::Test, OnTheTitle {};

TEST_F(TitleScreen, IgnoresThePlayerForTwoSeconds)
{
    game.wait(1.8f);
    EXPECT_FALSE(player.sees("MS_PlayBtn"));
    click(kPlay);
    click(kName);
    game.back();
    EXPECT_THAT(game.audio.effects, IsEmpty());
    EXPECT_THAT(game.host.calls, IsEmpty());
}

TEST_F(TitleScreen, PlayAsksForTheHubOnceAndClosesAllInput)
{
    // The function given to setSceneTable captures nothing, so its record has to be static. It is
    // cleared because it would otherwise keep the entries of an earlier run in the same process.
    static std::vector<int> asked;
    asked.clear();
    setSceneTable([](int sceneIndex) {
        asked.push_back(sceneIndex);
        return sceneOf<EmptyStage>();
    });

    game.wait(3);
    click(kPlay);
    click(kPlay);
    click(kName);
    game.back();
    game.wait(3);

    EXPECT_THAT(asked, ElementsAre(kHubScene));
    EXPECT_EQ(game.audio.timesPlayed("Sparkle_4"), 1);
    EXPECT_EQ(game.audio.timesPlayed("TapItem"), 0);
    EXPECT_THAT(game.host.calls, IsEmpty()) << "no exit prompt and no advertisement";
}

TEST_F(TitleScreen, TheNameAnswersOnceInThreeSeconds)
{
    game.wait(2.1f);
    click(kName);
    game.wait(2.8f);
    click(kName);
    EXPECT_EQ(game.audio.timesPlayed("TapItem"), 1);
    // This is 3.1 seconds after the answered click but 0.3 after the ignored one, so an ignored
    // click must not start the wait again.
    game.wait(0.3f);
    click(kName);
    EXPECT_EQ(game.audio.timesPlayed("TapItem"), 2);
}

TEST_F(TitleScreen, BackKeyAsksForTheExitPromptOnceASecondAndPlayWorksAfterwards)
{
    game.wait(3);
    game.back();
    game.wait(0.8f);
    game.back();
    EXPECT_THAT(game.host.calls, ElementsAre("exitGameAdPopup"));
    // Likewise 1.1 seconds after the first key press, counted past the ignored one at 0.8.
    game.wait(0.3f);
    game.back();
    EXPECT_EQ(game.host.calls.size(), 2u);

    game.wait(1.1f);
    click(kPlay);
    game.wait(0.6f);
    EXPECT_EQ(game.scene(), "LoadingScreen");
}

TEST_F(TitleScreen, TheSpongeWipesTheDirtOffAgainAndAgainWithoutAnythingDrifting)
{
    const auto places = [this] {
        return std::array{player.where("MS_Title_Tool_1"), player.where("MS_Title_Tool_2"), player.where("MS_Tool_0"),
                          player.where("MS_Tool_1")};
    };
    // The places are noted half a second in, and the loop ends at this same point of the rounds.
    game.wait(0.5f);
    const auto atRest = places();

    // The tools' rounds last 5, 6 and 7 seconds, and so meet again after 210.
    for (int round = 0; round < 42; ++round) {
        game.wait(2);
        ASSERT_TRUE(player.sees("MS_TitleDirt")) << "round " << round;
        ASSERT_GT(distance(places()[0], atRest[0]), 100);
        game.wait(3);
        ASSERT_FALSE(player.sees("MS_TitleDirt")) << "round " << round;
    }
    for (std::size_t tool = 0; tool < atRest.size(); ++tool)
        EXPECT_LT(distance(places()[tool], atRest[tool]), 0.5f) << "tool " << tool;
}

} // namespace
} // namespace ombrevale::testing
