/*
 * Plays the switchboard task by touch: foam on the burning socket, a towel, the old screws and
 * modules out, the wires mended, then new modules and screws in. `replaceModules` stops where the
 * new screws are due, so the playthrough and the screw test both go on from it. A tool works at an
 * offset from the finger, so the finger goes to the target minus that offset.
 */
#include "tests/support/playthrough.h"
#include "tests/support/wires.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr std::string_view kExtinguisher = "LVR_SPopup_PnlFromSpray";
constexpr std::string_view kScrewdriver = "LVR_SPopup_Pnl_ScrewDriver";
constexpr std::string_view kSwitch = "LVR_SPopup_SwitchBoardSlot_1";
constexpr std::string_view kSocket = "LVR_SPopup_SwitchBoardSlot_2";
constexpr std::string_view kSpareScrew = "LVR_SPopup_PnlSkrew";
constexpr Vec2 kFoam{-30, 95};
constexpr Vec2 kTip{-100, 60};

void putOutTheFire(Player& player)
{
    player.take(kExtinguisher);
    // The foam is to land 60 right of and 60 below the socket's centre, which puts the finger 90
    // right of and 155 below it.
    const Vec2 finger = player.where(kSocket) + Vec2{60, -60} - kFoam;
    player.rubAt(finger, 20);
    player.game.snapshot();
    // The fire takes 36 moves; 20 and 16 leave room for a picture part way.
    player.rubAt(finger, 16);
    player.lift();
}

/// In one move, so as to pass no other screw on the way.
void setOnLastRing(Player& player)
{
    // Read afresh for each screw, so the last ring belongs to one still to be done.
    const std::vector<Vec2> rings = player.rings();
    if (rings.empty())
        throw Stuck("no screw has a ring");
    player.moveTo(rings.back() - kTip);
    player.lift();
}

void replaceModules(Player& player)
{
    putOutTheFire(player);
    player.towel();
    for (int screw = 0; screw < 4; ++screw) {
        player.take(kScrewdriver);
        setOnLastRing(player);
        // Only the first screw is pictured coming out, 0.7 and 2.4 seconds after the release.
        if (screw > 0)
            continue;
        for (const float seconds : {0.7f, 1.7f}) {
            player.game.wait(seconds);
            player.game.snapshot();
        }
    }
    for (const std::string_view oldModule : {kSocket, kSwitch}) {
        player.take(oldModule);
        player.bringTo(player.waitFor("LVR_Tray"));
    }
    player.waitFor(kHand);
    player.tap("LVR_SPopup_BoardWire_1");
    mendTheWires(player);
    player.fit("LVR_SPopup_PnlPlugSlot_1", kSwitch);
    player.fit("LVR_SPopup_PnlPlugSlot_2", kSocket);
}

void fetchScrew(Player& player)
{
    // The finger stays down, so the caller can carry the screw on to a hole or let go.
    player.dragTo(player.where("LVR_Screw_Plate") - kTip + Vec2{0, 20});
}

void play(Player& player)
{
    replaceModules(player);
    for (int screw = 0; screw < 4; ++screw) {
        player.take(kScrewdriver);
        fetchScrew(player);
        setOnLastRing(player);
    }
}

const Listed kListed({.name = "TelevisionSwitchboard",
                      .task = 3,
                      .scene = "LVR_SwitchBoardRepair",
                      .stores = {"ToolDoneValue_3"},
                      .play = play});

struct TelevisionSwitchboard : ::testing::Test {
    TelevisionSwitchboard() { openTask(game, 3); }

    Game game;
    Player player{game};
};

TEST_F(TelevisionSwitchboard, FoamWorksOnlyOnTheBurningModuleAndHissesOnlyWhileItIsNeeded)
{
    player.grab(kExtinguisher);
    // More moves than the fire takes, yet the hiss goes on, because foam on the switch does not
    // count.
    player.rubAt(player.where(kSwitch) - kFoam, 50);
    EXPECT_THAT(game.audio.runningLoops(), ElementsAre("FormSpraySFX.mp3"));
    player.lift();
    EXPECT_THAT(game.audio.runningLoops(), IsEmpty());

    player.grab(kExtinguisher);
    player.rubAt(player.where(kSocket) - kFoam, 35);
    EXPECT_THAT(game.audio.runningLoops(), SizeIs(1));
    // The 36th move puts the fire out, and the hiss ends with the finger still down.
    player.rubAt(player.where(kSocket) - kFoam, 1);
    EXPECT_THAT(game.audio.runningLoops(), IsEmpty());
}

TEST_F(TelevisionSwitchboard, HoleNeedsAScrewAndAScrewStaysOnTheTipWhenLetGo)
{
    // Read before the old screws are taken out, as they mark the holes.
    const Vec2 hole = player.where("LVR_SPopup_DirtScrew");
    replaceModules(player);
    player.grab(kScrewdriver);
    player.moveTo(hole - kTip);
    game.wait(1.5f);
    EXPECT_FALSE(player.sees("LVR_SPopup_NewScrew"));

    fetchScrew(player);
    player.lift();
    player.grab(kScrewdriver);
    EXPECT_FALSE(player.sees(kArrow));
    EXPECT_THAT(player.rings(), SizeIs(4));
    fetchScrew(player);
    // The tip already holds a screw, so a second visit to the plate takes no other and three
    // spares remain.
    EXPECT_THAT(player.all(kSpareScrew), SizeIs(3));

    player.moveTo(hole - kTip);
    // As long as the wait with the empty tip, so the screw alone makes the difference.
    game.wait(1.5f);
    EXPECT_EQ(player.where("LVR_SPopup_NewScrew"), hole);
}

} // namespace
} // namespace ombrevale::testing
