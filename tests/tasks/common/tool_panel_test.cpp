/*
 * Builds a small task scene of four stages that share one towel, and drives it by touch to check
 * stroke counts, input locks and the rub sound. Progress is read from outside: a new `TapItem`
 * means that the tool was taken, a new `Appriciation` that a stage is done. Each test starts with
 * the scene just put in place.
 */
#include "tests/support/playthrough.h"

#include "tasks/common/stroke.h"
#include "tasks/common/task_scene.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr Vec2 kDirt{400, 600};
constexpr Vec2 kSlot{384, 150};
constexpr std::string_view kItem = "LVR_PnlTowel";

/// Two overlapping stains, to be sprayed and wiped; then a smudge to rub and a patch to fill. One towel does it all.
class Workbench : public TaskScene {
public:
    Workbench() : TaskScene({.doneSlot = 0, .backdrop = "LVR_CommonPopup_BG1.png"})
    {
        const Placement spot{"LVR_PopCarpet_MopDirt.png", kDirt};
        // Both stains lie on the same point, so one stroke hits the two together.
        const Stains stains = placeStains(*this, std::array{spot, spot}, {});
        Sprite& smudge = place(*this, spot);
        Sprite& patch = place(*this, {spot.picture, kDirt, {.opacity = 0}});

        const Tool towel = kTowel.waitingAt(kSlot);
        addStage(towel, rub({&smudge}, {.sound = kBrushSound}));
        addStage(towel, spray(stains));
        addStage(towel, wipe(stains));
        addStage(towel, fill({&patch}));
    }
};

class ToolStage : public ::testing::Test {
protected:
    ToolStage() { game.engine.replaceScene(sceneOf<Workbench>()); }

    // Leaves the finger down, whether or not the tool was taken, so the caller has to lift it
    // before the next press.
    bool pressTakesTheTool()
    {
        const int clicks = game.audio.timesPlayed("TapItem");
        player.press(kSlot);
        return game.audio.timesPlayed("TapItem") > clicks;
    }

    // Counts single moves until one more praise is heard. The cap of 1000 makes a stage that never
    // ends fail the comparison instead of hanging. Lifts at the end, so the next stage has to take
    // the tool again.
    int movesUntilPraised()
    {
        const int praised = game.audio.timesPlayed("Appriciation");
        int moves = 0;
        for (; game.audio.timesPlayed("Appriciation") == praised && moves < 1000; ++moves)
            player.rubAt(kDirt - kCarried, 1);
        player.lift();
        return moves;
    }

    Game game;
    Player player{game};
};

TEST_F(ToolStage, EachStrokeTakesItsNumberOfHitsOnAllTargetsAtOnce)
{
    // One number for each stage in the order they were added: rub, spray, wipe, fill.
    for (const int hits : {36, 221, 35, 201}) {
        player.take(kItem);
        EXPECT_EQ(movesUntilPraised(), hits);
    }
    game.wait(0.6f);
    EXPECT_TRUE(game.store.saved.contains("ToolDoneValue_0"));
    EXPECT_FALSE(player.sees("setting_Close"));
}

TEST_F(ToolStage, ReleasedToolKeepsItsWorkAndLocksTheInputBriefly)
{
    player.take(kItem);
    player.rubAt(kDirt - kCarried, 10);
    EXPECT_TRUE(player.rings().empty());
    game.cancel();

    game.wait(0.5f);
    EXPECT_TRUE(player.sees(kItem));
    // Half a second after the release the towel shows again but cannot be taken; a tenth later it
    // can.
    EXPECT_FALSE(pressTakesTheTool());
    player.lift();
    game.wait(0.1f);
    EXPECT_TRUE(pressTakesTheTool());
    EXPECT_EQ(player.rings().size(), 1);
    // Rubbing takes 36 hits, and the 10 made before the cancel still count.
    EXPECT_EQ(movesUntilPraised(), 26);
}

TEST_F(ToolStage, NothingCanBeTakenForTwoSecondsNorAfterClose)
{
    game.wait(1.9f);
    EXPECT_FALSE(pressTakesTheTool());
    player.lift();
    game.wait(0.1f);

    player.tap("setting_Close");
    EXPECT_FALSE(pressTakesTheTool());
    player.lift();
    game.wait(0.4f);
    EXPECT_EQ(game.scene(), "LoadingScreen");
}

TEST_F(ToolStage, RubSoundIsThrottledAndStopsWithTheFinger)
{
    player.take(kItem);
    // The waits make up 2.5 seconds and the moves the rest, so the sounds due at about 0, 1.15 and
    // 2.3 seconds have played, and the one at 3.45 has not.
    for (int i = 0; i < 25; ++i) {
        player.rubAt(kDirt - kCarried, 1);
        game.wait(0.1f);
    }
    // 2.9 seconds of rubbing, at one sound in 1.15.
    EXPECT_EQ(game.audio.timesPlayed("teeth brush"), 3);
    const std::size_t rubSound = game.audio.effects.size() - 1;
    EXPECT_FALSE(game.audio.effects[rubSound].stopped);
    player.lift();
    EXPECT_TRUE(game.audio.effects[rubSound].stopped);
}

} // namespace
} // namespace ombrevale::testing
