/*
 * Adds the popup to a finished task's stage and follows it from hidden, through opening, to its
 * Continue button. The stage's touch count tells whether the popup lets a touch through.
 */
#include "shell/well_done_popup.h"

#include "shell_fixture.h"

namespace ombrevale::testing {
namespace {

constexpr Vec2 kContinue{384, 393};

/// The title screen stands in for the hub, beneath a task that has just been finished.
struct WellDone : ::testing::Test, OnTheTitle {
    // The base builds the game, then the member below pushes the stage, and this body runs last,
    // when task is ready to take the popup.
    WellDone() : OnTheTitle({.view = kPhone}) { task.add<WellDonePopup>(); }

    EmptyStage& task = pushEmptyStage();
};

TEST_F(WellDone, WaitsOutOfSightThenOpensWithAFanfareAndShutsTheTaskOff)
{
    game.wait(1.9f);
    click(kContinue);
    EXPECT_FALSE(player.sees("WellDone"));
    // While hidden, the popup lets the click through to the task. The count must still be 1 at the
    // end of the test.
    EXPECT_EQ(task.touchesSeen, 1);
    EXPECT_TRUE(game.audio.effects.empty());

    game.wait(2);
    EXPECT_EQ(game.audio.timesPlayed("Task_Complete"), 2);
    EXPECT_TRUE(player.sees("MS_rays"));
    EXPECT_EQ(player.all("MS_Title_Tool").size(), 3u);

    click({384, 600});
    // Below the design but still on a phone's screen: at a squeeze of 0.75 the view reaches (1024
    // / 0.75 - 1024) / 2 = 170.67 points past the edge.
    click({20, -100});
    game.back();
    game.wait(3);
    ASSERT_TRUE(player.sees("WellDone_ContBtn"));
    EXPECT_EQ(task.touchesSeen, 1);
}

TEST_F(WellDone, ContinueActsOnceEvenWhileItSpringsOpenAndUncoversTheSceneBeneath)
{
    game.wait(2.3f);
    click(kContinue);
    click(kContinue);
    EXPECT_EQ(game.audio.timesPlayed("TapButton"), 1);

    player.waitForScene("LoadingScreen");
    player.waitForScene("MainScreen");
    EXPECT_THAT(game.host.calls, ::testing::Contains("ShowFullScreenAd").Times(1));
}

} // namespace
} // namespace ombrevale::testing
