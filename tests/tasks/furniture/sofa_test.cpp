/*
 * Plays the sofa job, cover first and legs second, and checks where a stain gives way, how the
 * legs are layered and how the sofa ends. mendTheCover leaves the sofa clean and sewn with its
 * broken legs still on, the state from which the legs can be thrown and the two new ones fitted.
 */
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kBrokenLegs = "LVR_PopSofa_CrackStand";

void mendTheCover(Player& player)
{
    player.rub("LVR_PnlSponge");
    for (int tear = 0; tear < 6; ++tear)
        player.sew();
}

void play(Player& player)
{
    mendTheCover(player);
    player.take(kBrokenLegs);
    player.bringToArrow(kAtTheFinger);
    player.fit("LVR_PopSofa_PnlStand", "LVR_PopSofa_Setstand_1");
    player.fit("LVR_PopSofa_PnlStand", "LVR_PopSofa_Setstand_2");
}

const Listed
    kListed({.name = "Sofa", .task = 9, .scene = "LVR_SofaRepair", .stores = {"ToolDoneValue_9"}, .play = play});

TEST(Sofa, StainIsRubbedAboveAndRightOfItsCentreOnly)
{
    Game game;
    Player player(game);
    openTask(game, 9);
    player.take("LVR_PnlSponge");
    const Vec2 stain = player.rings().at(0);

    // Down and left of the centre the rubbing must change nothing, so all three rings remain; up
    // and right it clears one stain and leaves two.
    player.rubAt(stain + Vec2{-25, -25} - kCarried, 36);
    EXPECT_EQ(player.rings().size(), 3);
    player.rubAt(stain + Vec2{70, 60} - kCarried, 36);
    EXPECT_EQ(player.all("LVR_PopSofa_SpongeDirt").size(), 2);
}

TEST(Sofa, DroppedLegsFlyBackUnderItAndNewOnesAreStillCarriedInFront)
{
    Game game;
    Player player(game, Player::Manner::Clumsy);
    // Sprites come back to front, so the last is drawn over the rest and the first lies under
    // them.
    const auto frontmost = [&] { return player.all("LVR_PopSofa").back().picture; };
    const auto backmost = [&] { return player.all("LVR_PopSofa").front().picture; };
    openTask(game, 9);
    mendTheCover(player);
    player.grab(kBrokenLegs);
    player.bringTo({400, 600});
    for (int step = 0; step < 25; ++step) {
        game.step();
        ASSERT_TRUE(backmost().starts_with(kBrokenLegs)) << step;
    }
    game.wait(1);
    EXPECT_TRUE(backmost().starts_with(kBrokenLegs));

    player.take(kBrokenLegs);
    player.bringToArrow(kAtTheFinger);
    player.take("LVR_PopSofa_PnlStand");
    EXPECT_EQ(frontmost(), "LVR_PopSofa_Setstand_1.png");
}

TEST(Sofa, EndsUprightAndWithoutStitches)
{
    Game game;
    Player player(game);
    openTask(game, 9);
    // The box encloses the tilted picture and is therefore taller than an upright one, so its
    // height shows whether the sofa still leans.
    const float leaningHeight = player.all("LVR_PopSofa.png").at(0).box.height;
    play(player);
    EXPECT_EQ(player.all("LVR_PopSofa_Shilay").size(), 6);

    game.wait(1.7f);
    EXPECT_LT(player.all("LVR_PopSofa.png").at(0).box.height, leaningHeight - 30);
    EXPECT_FALSE(player.sees("LVR_PopSofa_Shilay"));
    EXPECT_FALSE(player.sees("LVR_PopSofa_Crack"));
}

} // namespace
} // namespace ombrevale::testing
