/*
 * Plays the clock repair from cleaning to the last fitted part, then looks closer at single steps.
 * play() builds on playUpToTheNumbers(), which ends once the first number shows, so that the
 * number test can start from the same point. Parts are found by picture name, and a part and its
 * place can bear the same one.
 */
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kCrackedGlass = "LVR_PopClock_CrackGlass";
constexpr std::string_view kCrackedHands[] = {"LVR_PopClock_CrackArrow_1", "LVR_PopClock_CrackArrow_2"};
constexpr std::string_view kThree = "LVR_PopClock_Number_0";
constexpr std::string_view kMinuteHand = "LVR_PopClock_SetArrow_2";
constexpr std::string_view kPendulum = "LVR_PopClock_UseBell";

void clean(Player& player)
{
    player.spray();
    player.towel();
    player.towel();
    player.rub("LVR_PnlBrush", kBristles);
}

void throwAway(Player& player, std::string_view part)
{
    player.take(part);
    player.bringToArrow();
}

void playUpToTheNumbers(Player& player)
{
    clean(player);
    // The glass has to go first, since the hands get no ring while it is there.
    for (const std::string_view part : {kCrackedGlass, kCrackedHands[1], kCrackedHands[0]})
        throwAway(player, part);
    player.waitFor(kThree);
}

/// The place is drawn behind the part that is carried to it.
void fit(Player& player, std::string_view item, std::string_view place)
{
    player.take(item);
    // Where item and place share a name, two sprites match while the item is carried, and front()
    // picks the place.
    player.bringTo(player.all(place).front().box.centre());
}

void play(Player& player)
{
    playUpToTheNumbers(player);
    for (const char digit : {'2', '0', '3', '1'}) {
        const std::string number = std::string("LVR_PopClock_Number_") + digit;
        fit(player, number, number);
    }
    fit(player, "LVR_PopClock_SetArrow_1", "LVR_PopClock_SetArrow_1");
    fit(player, kMinuteHand, kMinuteHand);
    fit(player, "LVR_PopClock_PnlBell", kPendulum);
    fit(player, "LVR_PopClock_PnlGlass", "LVR_PopClock_UseGlass");
}

const Listed
    kListed({.name = "Clock", .task = 18, .scene = "LVR_ClockRepair", .stores = {"ToolDoneValue_18"}, .play = play});

TEST(WallClock, HandsAreRingedOnceTheGlassIsGoneButNeverWhileTheyAreCarried)
{
    Game game;
    Player player(game);
    openTask(game, 18);
    clean(player);
    player.waitFor(kCrackedGlass);
    EXPECT_TRUE(player.sees(kHand));
    EXPECT_TRUE(player.rings().empty());

    const Vec2 hand = player.where(kCrackedHands[0]);
    // The glass still covers the hand, so a grab at the hand's position takes the glass, as the
    // check after the wait shows.
    player.grab(hand);
    player.bringToArrow();
    game.wait(0.6f);
    EXPECT_FALSE(player.sees(kCrackedGlass));
    EXPECT_EQ(player.rings().size(), 2u);

    throwAway(player, kCrackedHands[0]);
    player.grab(player.where(kCrackedHands[1]));
    game.wait(0.6f);
    EXPECT_TRUE(player.rings().empty());
}

TEST(WallClock, NumberIsTakenFromNearbyAndFitsOnlyItsOwnPlace)
{
    Game game({.view = kTallPhone});
    Player player(game);
    openTask(game, 18);
    playUpToTheNumbers(player);
    const Vec2 inTheRow = player.where(kThree);
    // A number can be picked up from beside it, but not from far: a press 41 units off leaves one
    // sprite, while one 39 units off gives two, the carried number and its place.
    player.press(inTheRow + Vec2{41, 0});
    EXPECT_EQ(player.all(kThree).size(), 1u);
    player.lift();

    player.press(inTheRow + Vec2{39, 0});
    ASSERT_EQ(player.all(kThree).size(), 2u);
    // At 95 units from its own place the number does not fit, so it has to return to the row.
    const Vec2 atTheNine = player.all(kThree).front().box.centre() - Vec2{95, 0};
    player.bringTo(atTheNine);
    game.wait(0.6f);
    ASSERT_EQ(player.all(kThree).size(), 1u);
    EXPECT_LT(distance(player.where(kThree), inTheRow), 0.1f);
}

TEST(WallClock, RunsWhenItIsWhole)
{
    Game game;
    Player player(game);
    openTask(game, 18);
    play(player);
    const Vec2 minuteHand = player.where(kMinuteHand);
    const Vec2 pendulum = player.where(kPendulum);
    game.wait(0.25f);
    // Nothing is touched between the two readings, so the change comes from the running clock.
    EXPECT_GT(distance(player.where(kMinuteHand), minuteHand), 40);
    EXPECT_NE(player.where(kPendulum), pendulum);
    EXPECT_TRUE(player.sees("LVR_PopClock_ArrowCenter"));
}

} // namespace
} // namespace ombrevale::testing
