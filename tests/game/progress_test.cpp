/*
 * Starts the game from many saved states and checks that the room can be finished from each.
 * `NewStart` takes the commits of one whole game and also compares the open jobs with what was
 * saved. `OddProgress` takes states that contradict themselves or hold values of the wrong type or
 * range. They all go through `tryToBreak`, so a test that does no more than enter the room still
 * has it played to the end.
 */
#include "engine/random.h"
#include "shell/game_handler.h"
#include "tests/support/whole_game.h"
#include "trial.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kStage = "NoOfToolCompleted";

std::int64_t numberIn(const Saved& saved, std::string_view key)
{
    const auto entry = saved.find(key);
    // A missing key reads as 0, not done. `std::get` throws if the value is no integer, so this
    // suits states that the game itself has saved.
    return entry == saved.end() ? 0 : std::get<std::int64_t>(entry->second);
}

bool isDoneIn(const Saved& saved, const Job& job)
{
    // Tasks 11 and 14 have a key for each instance, the first counted from 1 and the second from
    // 0: instance 0 is `noOfChairComplete_1` or `noOfJummarComplete_0`. Other tasks ignore the
    // instance.
    const std::string key = job.task == 11   ? fmt::format("noOfChairComplete_{}", job.instance + 1)
                            : job.task == 14 ? fmt::format("noOfJummarComplete_{}", job.instance)
                                             : fmt::format("ToolDoneValue_{}", job.task);
    return numberIn(saved, key) == 1;
}

std::vector<Saved> commitsOfAWholeGame()
{
    Game game;
    RoomPlayer player(game);
    // The shares each play this game anew and pick commits by index, so the seed has to stay fixed
    // for them to cover the same list.
    player.enterRoom();
    playWholeGame(player, 4);
    return game.store.commits;
}

/// The commits are dealt out to so many tests, which can then run side by side.
constexpr int kShares = 6;

using NewStart = ::testing::TestWithParam<int>;

TEST_P(NewStart, FromAnyCommitOfAWholeGameKeepsEveryJobAndIsPlayedToTheEnd)
{
    const std::vector<Saved> commits = commitsOfAWholeGame();
    // Without this, a list that came out short would let the loop pass with little or nothing
    // checked.
    ASSERT_GT(commits.size(), kTaskStage + jobs().size());
    // Share 2 takes commits 2, 8, 14 and so on.
    for (std::size_t i = GetParam(); i < commits.size() && !HasFailure(); i += kShares) {
        SCOPED_TRACE(fmt::format("commit {}", i));
        const Saved& saved = commits[i];
        tryToBreak({.saved = saved}, [&](RoomPlayer& player) {
            player.enterRoom();
            const std::int64_t stage = numberIn(saved, kStage);
            EXPECT_EQ(GameHandler::get().getToolComplted(), stage);
            // Jobs are compared only at the last stage and with no reset popup. Other commits are
            // still played to the end after this return.
            if (stage < kTaskStage || player.sees("ResetPopup"))
                return;
            for (const Job& each : jobs())
                EXPECT_EQ(player.isOpen(each), !isDoneIn(saved, each)) << each.name;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Share, NewStart, ::testing::Range(0, kShares));

Saved changed(Saved saved, const Saved& changes)
{
    for (const auto& [key, value] : changes)
        saved[key] = value;
    return saved;
}

void expectFinishable(const Saved& saved)
{
    tryToBreak({.saved = saved}, std::mem_fn(&RoomPlayer::enterRoom));
}

TEST(OddProgress, ThatContradictsItselfIsPlayedToTheEnd)
{
    constexpr std::int64_t kDone = 1;
    const std::pair<const char*, Saved> cases[] = {
        {"both chairs, but not their job", changed(savedWithAllBut({"ToolDoneValue_11"}),
                                                   {{"noOfChairComplete_1", kDone}, {"noOfChairComplete_2", kDone}})},
        {"every chandelier, but not their job",
         changed(savedWithAllBut({"ToolDoneValue_14"}), {{"noOfJummarComplete_0", kDone},
                                                         {"noOfJummarComplete_1", kDone},
                                                         {"noOfJummarComplete_2", kDone},
                                                         {"noOfJummarComplete_3", kDone}})},
        {"the last stage with chores undone", savedWithAllBut({"ToolDoneValue_23", "ToolDoneValue_28", "tapFrameSet"})},
        {"a stage that is past a chore undone",
         changed(savedWithAllBut({"ToolDoneValue_30", "tapTVDoorClose"}), {{std::string(kStage), std::int64_t{13}}})},
        {"the chimney shut behind its tiles", savedWithAllBut({"chimniPartSet", "ToolDoneValue_15"})},
        {"the chimney repaired before its tiles",
         changed(savedWithAllBut({"chimniPartSet", "ToolDoneValue_1"}), {{std::string(kStage), std::int64_t{14}}})},
    };
    for (const auto& [name, saved] : cases) {
        SCOPED_TRACE(name);
        expectFinishable(saved);
    }
}

TEST(OddProgress, WithThingsPutBackBeforeTheirFurnitureShowsNoRingThatDoesNotAnswer)
{
    tryToBreak({.saved = savedWithAllBut({"ToolDoneValue_10", "ToolDoneValue_1"})}, [](RoomPlayer& player) {
        player.enterRoom();
        player.repair(job("left stool"));
        EXPECT_TRUE(player.rings().empty());
        EXPECT_NEAR(player.where("LVR_Stool_Flower").x, 602.11f, 0.1f);
    });
}

TEST(OddProgress, OfAnyTypeAndRangeIsPlayedToTheEnd)
{
    using Limits = std::numeric_limits<std::int64_t>;
    // The integer 1 is left out, being the usual value for done. 1.0 is the same number in another
    // type, which `jobsDoneIn` does not count.
    const Store::Value odd[] = {0,   2,   -1,    7,     9, 14, 16, INT_MAX, INT_MIN, Limits::max(), Limits::min(),
                                1.0, 0.5, 1e300, -1e300};
    std::vector<Saved> commits = commitsOfAWholeGame();
    // The commit with the most ones, not the last one: a whole game ends with a reset, which sets
    // progress back to 0.
    const Saved finished = *std::ranges::max_element(commits, {}, [](const Saved& saved) {
        return std::ranges::count(saved, Store::Value(1), &Saved::value_type::second);
    });

    forEachRound(6, [&](std::uint32_t round) {
        Random random(round);
        Saved saved = finished;
        // About one progress value in four is replaced, and every second one of the others.
        for (auto& [key, value] : saved)
            if (random.between(0, isProgress(key) ? 3 : 1) == 0)
                value = odd[random.next() % std::size(odd)];
        expectFinishable(saved);
    });
}

} // namespace
} // namespace ombrevale::testing
