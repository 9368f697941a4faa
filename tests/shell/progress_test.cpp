/*
 * Checks how progress is stored: which keys make the game complete, what a reset clears, what
 * happens when saving fails and how odd values are read. Each test builds a Rig with its saved
 * values first and then asks GameHandler, which works on that Rig's store.
 */
#include "shell/game_handler.h"
#include "tests/support/game.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;

Saved everythingDone()
{
    Saved saved{{"tapFrameSet", 1}, {"tapTVDoorClose", 1}, {"TableFlowerPot", 1}, {"TableLampSet", 1}};
    // Slots 0 to 30 are 31 keys, which makes 35 with the four above.
    for (int slot = 0; slot <= 30; ++slot)
        saved["ToolDoneValue_" + std::to_string(slot)] = 1;
    return saved;
}

TEST(Progress, AllIsDoneOnlyWithEveryOneOfItsKeys)
{
    // Leaves out one key at a time from a fresh copy, so a key that the check forgot would be
    // caught by name.
    for (const auto& [missing, value] : everythingDone()) {
        Saved saved = everythingDone();
        saved.erase(missing);
        const Rig rig({.saved = saved});
        EXPECT_FALSE(GameHandler::get().isAllToolDone()) << missing;
    }
    const Rig rig({.saved = everythingDone()});
    EXPECT_TRUE(GameHandler::get().isAllToolDone());
}

TEST(Progress, ResetIsOneCommitThatClearsEveryJobAndNothingElse)
{
    Rig rig({.saved = everythingDone()});
    GameHandler& progress = GameHandler::get();
    progress.setToolComplted();
    progress.setUserDefaultchimniPartSet();
    progress.setUserDefaultnoOfChairComplete(2);
    progress.setJummarCompleteValue(3);
    progress.setUserDefaultDecorationItm(25, 5);
    for (const char* key : {"NoOfToolCompleted", "chimniPartSet", "noOfChairComplete_2", "noOfJummarComplete_3",
                            "decorationItmVideoBtn_25_5"})
        EXPECT_EQ(rig.store.saved[key], Store::Value(1)) << key;
    rig.engine.store().setInt("userEnterInGameCount", 3);
    // Drops the commits made while setting up, so that only the reset is counted.
    rig.store.commits.clear();

    progress.ResetAllValue();

    EXPECT_EQ(rig.store.commits.size(), 1);
    // The reset writes zeros and does not erase, so 240 cleared keys remain beside the one count
    // it leaves alone.
    EXPECT_EQ(rig.store.saved.size(), 240 + 1);
    for (const auto& [key, value] : rig.store.saved)
        EXPECT_EQ(value, Store::Value(key == "userEnterInGameCount" ? 3 : 0)) << key;
}

TEST(Progress, FailedFlushIsReportedOnceAndSavedLater)
{
    Rig rig;
    rig.store.flushesFail = true;
    GameHandler::get().setUserDefaultValue(1);
    GameHandler::get().setUserDefaultValue(2);
    // Two saves fail, but the player is told once, and the value can still be read meanwhile.
    EXPECT_THAT(rig.host.messages, ElementsAre("Progress not saved"));
    EXPECT_EQ(GameHandler::get().getUserDefaultValue(1), 1);

    rig.store.flushesFail = false;
    GameHandler::get().setUserDefaultValue(3);
    // The next save that works also carries the two that failed.
    EXPECT_EQ(rig.store.saved.size(), 3);
}

TEST(Progress, OddValuesReadAsPlainOnes)
{
    const Rig rig(
        {.saved = {{"ToolDoneValue_0", 7}, {"ToolDoneValue_1", 1.5}, {"NoOfToolCompleted", std::int64_t{1} << 40}}});
    // A whole number other than 0 reads as 1, so 7 counts as done. A fraction reads as 0, and so
    // does 2 to the power of 40, which is too large for a 32-bit integer.
    EXPECT_EQ(GameHandler::get().getUserDefaultValue(0), 1);
    EXPECT_EQ(GameHandler::get().getUserDefaultValue(1), 0);
    EXPECT_EQ(GameHandler::get().getToolComplted(), 0);
}

} // namespace
} // namespace ombrevale::testing
