/*
 * Plays a game under watch and reports how it broke. After the mischief, `tryToBreak` has the
 * player go back and finish the room, then goes through the commits and ends the game to see what
 * is left over. Exceptions become test failures, and a `Witness` prints the script on a failure or
 * a crash. What counts as done is settled by `isProgress` and `jobsDoneIn`, which the tests share.
 */
#include "trial.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

// A sanitizer's report ends in SIGABRT, so that the script is printed after it.
extern "C" const char* __asan_default_options()
{
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}

namespace ombrevale::testing {
namespace {

using ::testing::IsEmpty;

#ifdef __SANITIZE_ADDRESS__
// The sanitizer handles the other two itself: it reports, then aborts. Handlers set here would
// replace its own and lose the report.
constexpr int kCrashes[] = {SIGABRT};
#else
constexpr int kCrashes[] = {SIGABRT, SIGSEGV, SIGFPE};
#endif

/// Prints a game's script if the test fails or crashes while this lives.
class Witness {
public:
    explicit Witness(Game& game)
    {
        watched_ = &game;
        for (const int crash : kCrashes)
            std::signal(crash, lastWords);
    }

    ~Witness()
    {
        for (const int crash : kCrashes)
            std::signal(crash, SIG_DFL);
        if (::testing::Test::HasFailure())
            printScript();
    }

private:
    static void printScript() { fmt::print(stderr, "{}", watched_->script()); }

    /// Not safe in a signal handler, but there is nothing left to lose.
    static void lastWords(int crash)
    {
        // Back to the default first, so that raising the signal again ends the process instead of
        // coming back here.
        std::signal(crash, SIG_DFL);
        printScript();
        std::raise(crash);
    }

    static inline Game* watched_ = nullptr;
};

void expectNothingUndone(const Saved& start, const std::vector<Saved>& commits)
{
    std::set<std::string> before = jobsDoneIn(start);
    for (const Saved& commit : commits) {
        const std::set<std::string> after = jobsDoneIn(commit);
        // A reset clears all jobs at once, and only after the table lamp is done. Otherwise the
        // set may only grow: {a, b} to {a, b, c} passes, {a, b} to {a} fails.
        const bool reset = after.empty() && before.contains("TableLampSet");
        EXPECT_TRUE(reset || std::ranges::includes(after, before)) << "a commit has undone a job";
        before = after;
    }
}

/// It ends the game.
void expectNothingLeftOver(Game& game)
{
    EXPECT_THAT(game.audio.runningLoops(), IsEmpty());
    // The order counts: loops are checked while the room still stands, and textures once the step
    // has let the scene go.
    game.engine.popScene();
    game.step();
    EXPECT_TRUE(game.engine.hasEnded()) << "there is a scene beneath the room";
    EXPECT_THAT(game.renderer.textures, IsEmpty());
}

std::uint32_t setting(const char* name, std::uint32_t unlessSet)
{
    const char* text = std::getenv(name);
    return text ? static_cast<std::uint32_t>(std::stoul(text)) : unlessSet;
}

} // namespace

void tryToBreak(const GameSetup& setup, const std::function<void(RoomPlayer&)>& mischief)
{
    Game game(setup);
    // Declared after the game, so it is destroyed first, while there is still a script to print.
    // The catch below has by then recorded its failure.
    const Witness witness(game);
    RoomPlayer player(game);
    try {
        mischief(player);
        player.findTheWayBack();
        player.finishRoom();
        expectNothingUndone(setup.saved, game.store.commits);
        expectNothingLeftOver(game);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

void forEachRound(int usually, const std::function<void(std::uint32_t round)>& play)
{
    const std::uint32_t first = setting("OMBREVALE_FIRST_ROUND", 0);
    // With `usually` at 2, a multiplier of 50 and a first round of 100, this plays rounds 100 to
    // 199.
    const std::uint32_t count = setting("OMBREVALE_ROUNDS", 1) * static_cast<std::uint32_t>(usually);
    for (std::uint32_t round = first; round < first + count && !::testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        play(round);
    }
}

bool isProgress(std::string_view key)
{
    constexpr std::string_view kStarts[] = {"ToolDoneValue", "noOfChair", "noOfJummar", "tap",
                                            "Table",         "chimni",    "decoration"};
    return std::ranges::any_of(kStarts, [key](std::string_view start) { return key.starts_with(start); });
}

std::set<std::string> jobsDoneIn(const Saved& saved)
{
    // Only the integer 1 counts as done; 2 or 1.0 does not.
    std::set<std::string> keys;
    for (const auto& [key, value] : saved)
        if (isProgress(key) && value == Store::Value(std::int64_t{1}))
            keys.insert(key);
    return keys;
}

} // namespace ombrevale::testing
