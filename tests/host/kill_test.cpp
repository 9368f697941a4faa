/*
 * Kills the real game with SIGKILL, during its first write and during play, and checks that the
 * next start raises no dialog and has lost no finished chore. The game's log tells how far it got:
 * the stage read after one kill is the least that the next start must show. The random numbers
 * have fixed seeds, so the chosen delays and taps follow the same sequence in each run.
 */
#include "engine/random.h"
#include "host/sqlite_store.h"
#include "tests/host/support/real_game.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

// The moments of the kills depend on the machine. What is expected afterwards holds for any moment.

namespace ombrevale::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr Vec2 kPlay{384, 426};
// Searched for letter by letter, so it has to be spelt as the game logs it.
constexpr std::string_view kStageLine = "no Of Tool complte = ";
constexpr int kFrameStage = 12;

/// The small frames, and the doors of the television table once the room has scrolled to them.
constexpr Vec2 kThingsToTap[] = {{640, 552}, {700, 491}, {755, 634}, {734, 558},
                                 {681, 654}, {593, 635}, {219, 243}, {130, 199}};

void killAfter(Process& game, int microseconds)
{
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    game.signal(SIGKILL);
    // 128 + 9 = 137 shows that the game was still running when the signal came, and had not ended
    // by itself.
    EXPECT_EQ(game.exitStatus(), 128 + SIGKILL) << game.errors();
}

// Takes the last such line and reads the number behind it. The line must have been logged already,
// or rfind gives npos and the number is read from the wrong place.
int lastStageLogged(const Process& game)
{
    const std::string log = game.errors();
    return std::stoi(log.substr(log.rfind(kStageLine) + kStageLine.size()));
}

void enterRoomExpecting(int stage, RealGame& game)
{
    game.waitForLog("scene: MainScreen");
    game.repeatUntilLog([&] { game.click(kPlay); }, "scene: LoadingScreen");
    game.waitForLog("scene: LeavingRoomClean");
    EXPECT_THAT(game.errors(), Not(HasSubstr("dialog")));
    // At least, not exactly: the game may have saved a further chore and been killed before it
    // logged it.
    EXPECT_GE(lastStageLogged(game), stage);
}

TEST(Killed, WhileItWritesItsFirstFileItStartsAgainWithoutAComplaint)
{
    const VirtualDisplay display;
    Random random(1);
    for (int round = 0; round < 5; ++round) {
        const ScratchFolder data;
        Process game({kGameProgram, "--data-dir", data.path()}, {display.setting(), "SDL_AUDIODRIVER=dummy"});
        // Asked without a pause, for the writing takes only a moment.
        while (game.running() && !fs::exists(data / "progress.db-new") && !fs::exists(data / "progress.db"))
            std::this_thread::yield();
        // The range grows with the round: 0 in the first, which kills at once, up to 4000
        // microseconds in the fifth.
        killAfter(game, random.between(0, 1000 * round));

        const RealGame next(display, data.path());
        EXPECT_THAT(next.errors(), Not(HasSubstr("dialog")));
        EXPECT_FALSE(fs::exists(data / "progress-damaged-1.db"));
    }
}

TEST(Killed, InTheMiddleOfPlayItStartsAgainWithEveryChoreItHadFinished)
{
    const VirtualDisplay display;
    const ScratchFolder data;
    {
        // In a block of its own, so that the store has let go of the folder before the game opens
        // it.
        SqliteStore store(data.path());
        store.write("NoOfToolCompleted", std::int64_t{kFrameStage});
        for (int slot = 21; slot <= 30; ++slot)
            store.write("ToolDoneValue_" + std::to_string(slot), std::int64_t{1});
        ASSERT_TRUE(store.flush());
    }

    Random random(1);
    // Carried from one kill to the next, so each start is held to all that was finished before it.
    int reached = kFrameStage;
    for (const int goal : {kFrameStage + 1, kFrameStage + 2}) {
        RealGame game(display, data.path());
        enterRoomExpecting(reached, game);
        const auto tapSomething = [&] { game.click(kThingsToTap[random.next() % std::size(kThingsToTap)]); };
        waitUntil(
            [&] {
                tapSomething();
                return lastStageLogged(game) >= goal;
            },
            "the chore to end");
        // Up to ten more taps and 50 ms, so that the kill can fall within the next chore too.
        for (int taps = random.between(0, 10); taps > 0; --taps)
            tapSomething();
        killAfter(game, random.between(0, 50'000));
        // Read after the kill, to include what was logged in the last moments.
        reached = lastStageLogged(game);
    }
    RealGame last(display, data.path());
    enterRoomExpecting(reached, last);
}

} // namespace
} // namespace ombrevale::testing
