/*
 * Opens and folds the row of buttons beside the gear, on the title and on a panel added to an
 * empty stage that plays the hub. Most checks are about timing: a press must be ignored while the
 * row moves and answered once it rests, so the waits between clicks are part of what is tested.
 * The hub panel needs the global title flag cleared before it is added, which pushHubPanel does.
 */
#include "shell/setting_panel.h"

#include "shell/globals.h"
#include "shell_fixture.h"

namespace ombrevale::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 kElsewhere{700, 30};

// Kept apart from the gtest fixture so that a plain test can build several in a row, each with its
// own view.
struct WithSettings : OnTheTitle {
    using OnTheTitle::OnTheTitle;

    EmptyStage& pushHubPanel()
    {
        isMainscreenOpn = false;
        EmptyStage& stage = pushEmptyStage();
        stage.add<SettingPanel>();
        return stage;
    }

    void openRow()
    {
        player.tap("SettingBtn");
        // Long enough for the row to come to rest; at 0.8 seconds a press is still ignored.
        game.wait(1.1f);
    }

    /// From left to right. Each button must stand in its own place beside the gear.
    [[nodiscard]] std::vector<std::string> row() const
    {
        std::vector<std::string> pictures;
        // Moves 95 points to the right with each button, so the first is expected 95 from the gear
        // and the second 190. Nothing is sorted here: buttons that arrive in another order fail
        // the distance check.
        Vec2 place = player.where("SettingBtn");
        for (const SeenSprite& button : player.all("setting_")) {
            place += {95, 0};
            EXPECT_LT(distance(button.box.centre(), place), 0.01f) << button.picture;
            pictures.push_back(button.picture);
        }
        return pictures;
    }
};

struct Settings : ::testing::Test, WithSettings {};

TEST_F(Settings, TheRowHasHomeOnlyInTheHubAndHomeLeadsToTheTitle)
{
    openRow();
    EXPECT_THAT(row(),
                ElementsAre("setting_Sound_On.png", "setting_Rate.png", "setting_Share.png", "setting_MoreApp.png"));

    pushHubPanel();
    openRow();
    EXPECT_THAT(row(), ElementsAre("setting_Home.png", "setting_Sound_On.png", "setting_Rate.png", "setting_Share.png",
                                   "setting_MoreApp.png"));
    player.tap("setting_Home");
    player.waitForScene("MainScreen");
    EXPECT_THAT(game.host.calls, Contains("ShowFullScreenAd"));
}

TEST_F(Settings, TheGearOrATapElsewhereFoldsTheRowButNotWhileItMoves)
{
    const EmptyStage& stage = pushHubPanel();
    const Vec2 gear = player.where("SettingBtn");
    click(gear);
    game.wait(2);
    click(kElsewhere);
    game.wait(1.5f);
    EXPECT_THAT(row(), IsEmpty()) << "the gear was pressed too early, and only the gear opens the row";

    // In each round the closer is first clicked too early, at 0.8 seconds, and the five buttons
    // stay. Its second click folds the row. The gear clicked 1.1 seconds into the folding is
    // ignored too, or the row would be open again at the end.
    for (const Vec2 closer : {gear, kElsewhere}) {
        click(gear);
        game.wait(0.8f);
        click(closer);
        game.wait(1.5f);
        EXPECT_EQ(row().size(), 5u);

        click(closer);
        game.wait(1.1f);
        click(gear);
        game.wait(1.5f);
        EXPECT_THAT(row(), IsEmpty());
        EXPECT_TRUE(player.sees("SettingBtn_1"));
    }
    // Two clicks before the loop and four in each of its two rounds make 10, ignored ones
    // included.
    EXPECT_EQ(stage.touchesSeen, 10) << "the scene beneath sees every touch";
}

TEST_F(Settings, SoundGoesOffStaysOffInTheNextPanelAndComesBack)
{
    openRow();
    // The place is kept because the first click changes the picture, after which the old name
    // would no longer find the button.
    const Vec2 sound = player.where("setting_Sound_On");
    click(sound);
    click(sound);
    EXPECT_TRUE(player.sees("setting_Sound_Off")) << "the second press came too soon";
    EXPECT_LT(game.audio.musicVolume, 1e-30f);
    EXPECT_LT(game.audio.effectsVolume, 1e-30f);

    pushHubPanel();
    openRow();
    player.tap("setting_Sound_Off");
    EXPECT_TRUE(player.sees("setting_Sound_On"));
    EXPECT_EQ(game.audio.musicVolume, 0.1f);
    EXPECT_EQ(game.audio.effectsVolume, 1);
}

TEST_F(Settings, EachHostButtonCallsTheHostAtMostOnceASecond)
{
    openRow();
    for (const auto& [picture, call] : {std::pair{"setting_Rate", "rateUs"},
                                        {"setting_Share", "shareImage imageNameToSave.png"},
                                        {"setting_MoreApp", "moreApps"}}) {
        game.host.calls.clear();
        const Vec2 button = player.where(picture);
        click(button);
        game.wait(1.1f);
        click(button);
        EXPECT_THAT(game.host.calls, ElementsAre(call, call));

        // A resting button is like any other place: a tap on it folds the row.
        game.wait(0.5f);
        click(button);
        EXPECT_EQ(game.host.calls.size(), 2u);
        // Folding takes longer than 1.1 seconds, and the gear must answer again before the next
        // picture's turn.
        game.wait(1.3f);
        openRow();
    }
}

TEST(HubGear, RisesOnATallScreenButNeverOffIt)
{
    // At 1024 and 768 high the gear stands 55 below the top: 969 and 713. A height of 1100 adds 76
    // points, and half of them lift it to 969 + 38 = 1007. Both phones share 1099, where the rise
    // stops.
    constexpr std::pair<Size, float> kHeights[] = {
        {kTablet, 969}, {kPhone, 1099}, {kTallPhone, 1099}, {{768, 1100}, 1007}, {{1024, 768}, 713}, {{1024, 576}, 713},
    };
    for (const auto& [view, y] : kHeights) {
        WithSettings settings({.view = view});
        settings.pushHubPanel();
        EXPECT_NEAR(settings.player.where("SettingBtn").y, y, 0.01f) << view.width << " by " << view.height;
    }
}

} // namespace
} // namespace ombrevale::testing
