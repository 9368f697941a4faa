/*
 * Plays the carpet job, which is washing and one seam, and checks when the needle accepts a press
 * and what its work leaves behind.
 */
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

void clean(Player& player)
{
    player.rub("LVR_PopCarpet_Thumb_Mop", {25, -240});
    player.rub("LVR_PnlSponge");
}

void play(Player& player)
{
    clean(player);
    player.sew();
}

const Listed
    kListed({.name = "Carpet", .task = 8, .scene = "LVR_CarpetClean", .stores = {"ToolDoneValue_8"}, .play = play});

TEST(Carpet, NeedleAnswersOnlyWhenItIsParkedAndThenMendsTheCarpet)
{
    Game game;
    Player player(game);
    openTask(game, 8);
    clean(player);
    player.useOnRing("LVR_PopChairThumbSoi");

    game.wait(2);
    // Two seconds in, the needle is still sewing and must ignore the press; two seconds later all
    // ten snips have sounded and one ring marks where to tap.
    player.press(player.where("LVR_PopChairUseSoi"));
    player.lift();
    EXPECT_EQ(game.audio.timesPlayed("bottom icon click"), 0);

    game.wait(2);
    EXPECT_EQ(game.audio.timesPlayed("Scissor"), 10);
    ASSERT_EQ(player.rings().size(), 1);
    player.tap(player.rings()[0]);
    game.wait(1.6f);
    EXPECT_TRUE(player.sees("LVR_PopCarpet_2"));
    EXPECT_FALSE(player.sees("LVR_PopCarpet_Silay"));
}

} // namespace
} // namespace ombrevale::testing
