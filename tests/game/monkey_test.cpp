/*
 * Lets the monkey loose at random moments and checks that the game can still be finished. An
 * outing holds a saved state, a preparation and a scripted way onward. `letLoose` measures that
 * way in steps, then in each round starts a game, plays part of the way and hands over to the
 * monkey; `tryToBreak` finishes the room and makes the final checks. One suite starts in the
 * tasks, the other in the rest of the house.
 */
#include "monkey.h"
#include "shell/game_handler.h"
#include "tests/support/playthrough.h"
#include "trial.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <numeric>

namespace ombrevale::testing {
namespace {

/// A moment of the game at which the monkey is let loose: at a random step of the way there.
struct Outing {
    std::string name;
    Saved saved;
    std::function<void(RoomPlayer&)> prepare;
    // Cut off at a random step, so it has to be playable from where `prepare` ends.
    std::function<void(RoomPlayer&)> way;
};

// GoogleTest finds this by its signature and makes the test's name from it, so the names in a
// suite must be unique and keep to letters, digits and underscores.
void PrintTo(const Outing& outing, std::ostream* out)
{
    *out << outing.name;
}

class MonkeyTest : public ::testing::TestWithParam<Outing> {
protected:
    using Mischief = std::function<void(Monkey&, Game&, Random&, std::uint32_t round)>;

    void letLoose(int rounds, const Mischief& mischief)
    {
        const Outing& outing = GetParam();
        // Measured once, with the default view and seed. A round with others may need fewer steps
        // and so reach the end of the way.
        const int length = stepsOfTheWay();
        std::int64_t events = 0;
        forEachRound(rounds, [&](std::uint32_t round) {
            // The hash starts from the round, so each round of an outing has its own seed. For
            // "ab" in round 1: 1 * 31 + 97 = 128, then 128 * 31 + 98 = 4066. Overflow wraps, as
            // the type is unsigned.
            Random random(std::accumulate(outing.name.begin(), outing.name.end(), round,
                                          [](std::uint32_t seed, char letter) { return seed * 31 + letter; }));
            const Size view = std::array{kTablet, kPhone, kTallPhone}[random.between(0, 2)];
            // Braces fix the order of the two draws, left to right, so a seed gives the same setup
            // with any compiler.
            const GameSetup setup{view, outing.saved, random.next(), random.between(0, 3) != 0};
            tryToBreak(setup, [&](RoomPlayer& player) {
                outing.prepare(player);
                goPartOfTheWay(player, random.between(1, length));
                Monkey monkey(player.game, random);
                mischief(monkey, player.game, random, round);
                events += monkey.events();
            });
        });
        fmt::print("{} monkey events\n", events);
    }

private:
    static int stepsOfTheWay()
    {
        Game game({.saved = GetParam().saved});
        RoomPlayer player(game);
        GetParam().prepare(player);
        const int start = game.steps();
        GetParam().way(player);
        return game.steps() - start;
    }

    static void goPartOfTheWay(RoomPlayer& player, int steps)
    {
        player.game.interruptAfter(steps);
        try {
            GetParam().way(player);
        } catch (const Interrupted&) {
        }
        // Matters when the way has ended first: the interruption would otherwise strike during the
        // monkey's play.
        player.game.interruptAfter(-1);
    }
};

// In the tasks.

/// The table lamp is left to do as well, so that the task's result is shown in place of the reset popup.
Saved savedBefore(const Playthrough& task)
{
    Saved saved = savedWithAllBut({fmt::format("ToolDoneValue_{}", task.task), "TableLampSet"});
    // Progress that the other tasks store counts as made, unless this task stores it too.
    // `emplace` leaves values that are already there.
    for (const Playthrough& other : playthroughs())
        for (const std::string& key : other.stores)
            if (isProgress(key) && !task.stores.contains(key))
                saved.emplace(key, std::int64_t{1});
    return saved;
}

std::vector<Outing> intoEachTask()
{
    std::vector<Outing> outings;
    for (const Playthrough& task : playthroughs()) {
        const auto open = [&task](RoomPlayer& player) {
            player.enterRoom();
            // A task can have several instances, so both numbers must match. Such a job has to
            // exist, since the result is dereferenced at once.
            player.open(*std::ranges::find_if(
                jobs(), [&](const Job& job) { return job.task == task.task && job.instance == task.instance; }));
        };
        outings.push_back({task.name, savedBefore(task), open, task.play});
    }
    return outings;
}

using MonkeyInATask = MonkeyTest;

TEST_P(MonkeyInATask, CannotSpoilIt)
{
    // Two rounds, so that by default both kinds are played: 0 stays in the task and 1 may leave
    // it.
    letLoose(2, [](Monkey& monkey, Game& game, Random& random, std::uint32_t round) {
        const auto isFinished = [&game] { return jobsDoneIn(game.store.saved) != jobsDoneIn(GetParam().saved); };
        // Every other round it may close the task with work in hand.
        monkey.staysIn = round % 2 == 0;
        monkey.romp(random.between(20, 1000));
        // A monkey that was free to leave may no longer be in the task, so it is not asked to
        // finish it.
        if (monkey.staysIn)
            monkey.muddleUntil(isFinished);
        monkey.staysIn = false;
        monkey.romp(300);
    });
}

INSTANTIATE_TEST_SUITE_P(Every, MonkeyInATask, ::testing::ValuesIn(intoEachTask()),
                         ::testing::PrintToStringParamName());

// Everywhere else.

std::vector<Outing> throughTheHouse()
{
    const auto nothing = [](RoomPlayer&) {};
    const auto enter = std::mem_fn(&RoomPlayer::enterRoom);
    const auto finish = std::mem_fn(&RoomPlayer::finishRoom);
    const auto decorate = [](RoomPlayer& player) {
        player.tap("setting_Close");
        player.chooseCategory("LVR_MainThumb_Carpet");
        player.tap("LVR_Deco_SubThumb_8_3");
        player.game.wait(3);
    };
    const auto checkList = [](RoomPlayer& player) {
        player.tap("CheckListBoardThumb");
        player.game.wait(2);
    };
    const auto settings = [](RoomPlayer& player) {
        player.tap("SettingBtn");
        player.game.wait(2);
    };
    const auto reset = [](RoomPlayer& player) {
        player.tap("ResetBtn");
        player.game.wait(4);
    };
    Saved fifthVisit = savedWithAllBut({"ToolDoneValue_1"});
    fifthVisit["userEnterInGameCount"] = std::int64_t{4};

    std::vector<Outing> outings = {
        {"FirstLaunch", {}, nothing, enter},
        {"RatePopup", fifthVisit, nothing, enter},
        {"Settings", savedWithAllBut({"ToolDoneValue_1"}), enter, settings},
        {"CheckList", savedWithAllBut({"ToolDoneValue_1", "ToolDoneValue_12"}), enter, checkList},
        {"AllTasksOpen", savedAtStage(kTaskStage), enter, settings},
        {"LastTask", savedWithAllBut({"ToolDoneValue_1"}), enter, finish},
        {"LampAndPot", savedWithAllBut({"TableLampSet", "TableFlowerPot"}), enter, finish},
        {"Decorating", savedWithAllBut(), enter, decorate},
        {"Reset", savedWithAllBut(), enter, reset},
    };
    for (int stage = 0; stage < kTaskStage; ++stage) {
        // Takes the stage by value, as the outing outlives the loop. The way ends as soon as the
        // stage changes, which keeps the monkey's start within this one chore.
        const auto chore = [stage](RoomPlayer& player) {
            player.playChores([stage] { return GameHandler::get().getToolComplted() != stage; });
        };
        outings.push_back({fmt::format("Chore{}", stage), savedAtStage(stage), enter, chore});
    }
    return outings;
}

using MonkeyAtLarge = MonkeyTest;

TEST_P(MonkeyAtLarge, CannotSpoilTheGame)
{
    letLoose(1, [](Monkey& monkey, Game&, Random& random, std::uint32_t) { monkey.romp(random.between(200, 4000)); });
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyAtLarge, ::testing::ValuesIn(throughTheHouse()),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace ombrevale::testing
