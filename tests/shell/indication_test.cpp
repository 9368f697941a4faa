/*
 * Checks the hints that point the player to something: rings, a swiping hand, a tapping hand and
 * an arrow. Each test asks for hints on an empty stage, lets time pass and compares positions,
 * scales or visible sprites, so the waits are chosen to hit known points of the animations.
 */
#include "shell/indication.h"

#include "shell_fixture.h"

namespace ombrevale::testing {
namespace {

constexpr Vec2 kHere{200, 500};
constexpr Vec2 kThere{600, 300};

struct Hints : ::testing::Test, OnTheTitle {
    // Built after the base classes, so the game is already there when the stage is pushed.
    IndicationClass& hints = pushEmptyStage().add<IndicationClass>();
};

TEST_F(Hints, RingsShowSideBySideAndKeepTheirBoxesWhenHidden)
{
    EXPECT_TRUE(game.look().sprites.empty());
    hints.showRoundIndication(0, kHere);
    hints.showRoundIndication(29, kThere);
    game.wait(0.3f);
    hints.showRoundIndication(0, kHere);
    EXPECT_EQ(player.rings().size(), 2u);

    std::vector<float> scales;
    // Ring 0 was shown twice. Two pulses running on top of each other would swell it past 1.1.
    for (int step = 0; step < 120; ++step) {
        game.step();
        scales.push_back(hints.hintRings[0]->scale().x);
    }
    EXPECT_FLOAT_EQ(std::ranges::min(scales), 1);
    EXPECT_FLOAT_EQ(std::ranges::max(scales), 1.1f) << "showing a ring twice does not make it swell";

    hints.hideRoundIndication();
    EXPECT_FALSE(player.sees(kRing));
    EXPECT_TRUE(hints.hintRings[29]->box().contains(kThere));
}

TEST_F(Hints, TheHandSwipesAsOftenAsAskedAndIsParkedWhenHidden)
{
    // Halfway between the two points is (400, 400).
    const Vec2 halfway = (kHere + kThere) * 0.5f;
    hints.oneWayHandIndication(kHere, kThere, 2);
    game.wait(1.2f);
    EXPECT_LT(distance(hints.hintHand.position(), halfway), 1);
    game.wait(0.8f);
    EXPECT_EQ(hints.hintHand.position(), kHere);

    hints.oneWayHandIndication(kHere, kThere);
    // Far longer than the two swipes above took, so without a count the hand goes on.
    game.wait(8.4f);
    EXPECT_LT(distance(hints.hintHand.position(), halfway), 1);
    hints.HideHandIndication();
    // A swipe still running would have carried the hand away from its parking place by now.
    game.wait(1);
    EXPECT_EQ(hints.hintHand.position(), kParked);
}

TEST_F(Hints, TheArrowBobsFromItsLatestPointAndStopsWhereItIsHidden)
{
    hints.showArrowIndication(kThere);
    game.wait(0.3f);
    hints.showArrowIndication(kHere);
    game.wait(3.5f);
    // The arrow dips 50 below its point, here to (200, 450). Measuring from the second point
    // proves that the first bobbing was replaced.
    const Vec2 lowest = kHere + Vec2{0, -50};
    EXPECT_LT(distance(player.where(kArrow), lowest), 0.01f);

    hints.HideArrowIndication();
    game.wait(0.3f);
    EXPECT_FALSE(player.sees(kArrow));
    EXPECT_LT(distance(hints.hintArrow.position(), lowest), 0.01f);
}

TEST_F(Hints, TheTappingHandComesAndGoesApartFromTheSwipingOne)
{
    hints.showClickHandInd(kHere);
    // Hiding the swiping hand must leave the tapping one alone.
    hints.HideHandIndication();
    EXPECT_EQ(player.all(kHand).size(), 1u);
    hints.hideClickIndication();
    EXPECT_FALSE(player.sees(kHand));
}

} // namespace
} // namespace ombrevale::testing
