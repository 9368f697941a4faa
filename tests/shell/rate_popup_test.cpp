/*
 * Plays the rate popup inside a whole fake game: taps and key presses go in, and pictures, host
 * calls, sounds and the saved store are read back. The turn tests vary the launch count found in
 * the store. The others share a fixture whose saved count of 4 makes its launch the fifth, so the
 * popup comes up.
 */
#include "shell_fixture.h"

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 kRate{266, 463};
constexpr Vec2 kLater{500, 463};

/// Which of ten launches in a row show the popup.
std::vector<int> launchesThatAsk(Saved saved)
{
    std::vector<int> asking;
    for (int launch = 1; launch <= 10; ++launch) {
        OnTheTitle title({.saved = saved});
        title.game.wait(1);
        if (title.player.sees("PopupRate."))
            asking.push_back(launch);
        // Hands on what was flushed, as a restart would; a count written but not flushed would be
        // lost here. Launch 5 leaves 0, so launch 6 leaves 1 again.
        saved = title.game.store.saved;
        EXPECT_EQ(saved.at("userEnterInGameCount"), Store::Value(std::int64_t{launch % 5}));
    }
    return asking;
}

TEST(RatePopupTurn, ComesOnEveryFifthTitleScreenAcrossRestartsUnlessSwitchedOff)
{
    EXPECT_THAT(launchesThatAsk({}), ElementsAre(5, 10));
    EXPECT_THAT(launchesThatAsk({{"isRateNever", std::int64_t{1}}}), IsEmpty());
}

TEST(RatePopupTurn, CountOutOfRangeIsBroughtBackIntoIt)
{
    // A bare remainder would not do: (-1000 + 1) % 5 is -4, and adding one to the largest int
    // overflows.
    for (const auto& [found, stored] : {std::pair{-1000, 1}, {std::numeric_limits<int>::max(), 0}}) {
        OnTheTitle title({.saved = {{"userEnterInGameCount", std::int64_t{found}}}});
        EXPECT_EQ(title.game.store.saved.at("userEnterInGameCount"), Store::Value(std::int64_t{stored}));
    }
}

struct RatePopupShowing : ::testing::Test, OnTheTitle {
    RatePopupShowing() : OnTheTitle({.saved = {{"userEnterInGameCount", std::int64_t{4}}}}) {}
};

TEST_F(RatePopupShowing, RateCallsTheHostAtOnceAndLocksBothButtons)
{
    game.wait(1);
    click(kRate);
    EXPECT_THAT(game.host.calls, ElementsAre("rateUs"));
    click(kLater);
    click(kRate);
    game.wait(1.5f);
    EXPECT_THAT(game.host.calls, ElementsAre("rateUs"));
    EXPECT_EQ(game.audio.timesPlayed("TapButton"), 1);
    EXPECT_FALSE(player.sees("PopupRate"));
}

TEST_F(RatePopupShowing, KeepsTouchesAndTheBackKeyFromTheTitleUntilItHasSlidOut)
{
    const auto tryTheTitle = [this] {
        click({384, 900});
        game.back();
    };
    // This is past the two seconds in which the title ignores input by itself, so what blocks the
    // tap now is the popup.
    game.wait(3);
    tryTheTitle();
    EXPECT_TRUE(player.sees("PopupRate."));

    click(kLater);
    game.wait(1.2f);
    EXPECT_LT(player.where("PopupRate.").x, 384) << "it leaves to the left";
    tryTheTitle();
    EXPECT_EQ(game.audio.timesPlayed("TapItem"), 0);
    EXPECT_THAT(game.host.calls, IsEmpty());

    // The same tap and key now get through, which shows that the popup caused the silence before.
    game.wait(0.3f);
    tryTheTitle();
    EXPECT_EQ(game.audio.timesPlayed("TapItem"), 1);
    EXPECT_THAT(game.host.calls, ElementsAre("exitGameAdPopup"));
}

TEST_F(RatePopupShowing, AButtonPressedOnItsWayInAlreadyActs)
{
    game.wait(0.3f);
    // The popup is still moving, so the button is looked up where it is now instead of at kRate.
    click(player.where("PopupRateUs"));
    game.wait(1.5f);
    EXPECT_THAT(game.host.calls, ElementsAre("rateUs"));
    EXPECT_FALSE(player.sees("PopupRate"));
}

} // namespace
} // namespace ombrevale::testing
