/*
 * Checks the speaker task, whose whole playthrough is mending the wires. The fixture looks up the
 * panel's centre once, and the tests add the offsets of the wire ends to it.
 */
#include "tests/support/playthrough.h"
#include "tests/support/wires.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Listed kListed(
    {.name = "Speaker", .task = 1, .scene = "LVR_SpeakerRepair", .stores = {"ToolDoneValue_1"}, .play = mendTheWires});

struct Speaker : ::testing::Test {
    Speaker()
    {
        openTask(game, 1);
        panel = player.where(kWirePanel);
    }

    Game game;
    Player player{game};
    Vec2 panel;
};

TEST_F(Speaker, EndBroughtToAnotherWireMendsNothingAndBuzzesOnlyWhileHeld)
{
    EXPECT_TRUE(player.sees(kHand));
    player.grab(panel + kRedWire.first);
    EXPECT_FALSE(player.sees(kHand));
    player.moveTo(panel + kBlueWire.second);
    EXPECT_THAT(game.audio.runningLoops(), ElementsAre("eSpark.mp3"));
    game.cancel();
    EXPECT_THAT(game.audio.runningLoops(), IsEmpty());
    // The last digit turns from 0 to 1 when a wire is mended, so both wires are still broken here.
    EXPECT_TRUE(player.sees("LVR_Sp_CrackWire_0_0"));
    EXPECT_TRUE(player.sees("LVR_Sp_CrackWire_1_0"));
}

TEST_F(Speaker, MendedWireCannotBeTakenAgainByEitherEnd)
{
    joinEnds(player, kRedWire.first, kRedWire.second);
    EXPECT_TRUE(player.sees("LVR_Sp_CrackWire_0_1"));
    // A wire can be mended from either end, so both have to be dead afterwards.
    for (const Vec2 end : {kRedWire.first, kRedWire.second}) {
        player.press(panel + end);
        EXPECT_THAT(game.audio.runningLoops(), IsEmpty());
        player.lift();
    }
}

} // namespace
} // namespace ombrevale::testing
