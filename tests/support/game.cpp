/*
 * Drives an engine on fake devices one step at a time and writes down what was done as a text
 * script. An input is noted first, then delivered, then followed by one step through advance,
 * which is where a requested interruption is thrown. Steps made by waiting are only counted, and
 * the next note turns the count into one wait line. The destructor ends the script and may save it
 * under the test's name.
 */
#include "tests/support/game.h"

#include "engine/clock.h"
#include "library/entry.h"
#include "shell/globals.h"
#include "shell/router.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>

namespace ombrevale::testing {
namespace {

constexpr float kLoadingSeconds = 2;

// Parameterised tests have slashes in their names, which would be read as folders:
// Rooms/Play.Works/3 becomes Rooms.Play.Works.3.
std::string testName()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "game";
    std::ranges::replace(name, '/', '.');
    return name;
}

/// The commands that start the replay tool as this game was started, as comments.
std::string howToReplay(const GameSetup& setup)
{
    std::string rows;
    // The # keeps the decimal point of whole floating values, so that SQLite stores them as reals
    // and not as integers; the value column has no type to convert them.
    for (const auto& [key, value] : setup.saved)
        std::visit([&](auto number) { rows += fmt::format("{}('{}', {:#})", rows.empty() ? "" : ", ", key, number); },
                   value);
    const std::string command = fmt::format("# ombrevale-replay --size {}x{} --seed {}{}", setup.view.width,
                                            setup.view.height, setup.seed, setup.online ? "" : " --offline");
    if (rows.empty())
        return command + "\n";
    return fmt::format("# sqlite3 DIR/progress.db \"CREATE TABLE progress(key TEXT PRIMARY KEY, value); "
                       "INSERT INTO progress VALUES {}\"\n{} --data-dir DIR\n",
                       rows, command);
}

} // namespace

Rig::Rig(const GameSetup& setup)
    : store(setup.saved), assets(OMBREVALE_ASSETS_DIR, [](std::string_view warning) { ADD_FAILURE() << warning; }),
      host(setup.view), engine({renderer, audio, store, assets, host}, setup.seed)
{
    host.online = setup.online;
    engine.setDesignSize(kTablet);
}

Game::Game(const GameSetup& setup) : Rig(setup), application(*ombrevale_start()), script_(howToReplay(setup))
{
    EXPECT_TRUE(engine.launch(application));
}

Game::~Game()
{
    if (const char* folder = std::getenv("OMBREVALE_SCRIPTS"))
        std::ofstream(std::filesystem::path(folder) / (testName() + ".replay")) << script();
}

void Game::step()
{
    // Counted before advance, which may throw, so that the script still includes the step on which
    // the game is interrupted.
    ++unnotedSteps_;
    advance();
}

void Game::wait(float seconds)
{
    for (int i = stepsIn(seconds); i > 0; --i)
        step();
}

void Game::down(Vec2 point)
{
    note(fmt::format("down {} {}", point.x, point.y));
    engine.input().touchDown(engine.runningScene()->root().toScene(point));
    advance();
}

void Game::move(Vec2 point)
{
    note(fmt::format("move {} {}", point.x, point.y));
    engine.input().touchMove(engine.runningScene()->root().toScene(point));
    advance();
}

void Game::up()
{
    note("up");
    engine.input().touchUp();
    advance();
}

void Game::cancel()
{
    note("cancel");
    engine.input().touchCancel();
    advance();
}

void Game::back()
{
    note("back");
    engine.input().backKey();
    advance();
}

void Game::lookAway()
{
    note("cancel # by going to the background");
    application.onBackground();
    application.onForeground();
    advance();
}

void Game::open(int sceneIndex, int instance)
{
    note(instance == 0 ? fmt::format("open {}", sceneIndex) : fmt::format("open {} {}", sceneIndex, instance));
    whichChairRepair = whichJummarRepair = whichWallCrackRepair = instance;
    engine.pushScene(LoadingScreen::createScene(sceneIndex, false));
    advance();
    // One step of the two seconds was already made by advance.
    wait(kLoadingSeconds - kStepSeconds);
}

void Game::snapshot()
{
    note(fmt::format("shot {:03}.png", ++snapshots_));
}

std::string Game::script()
{
    // This also writes out the wait that is still pending. Each call adds another end line.
    note("# end");
    return script_;
}

void Game::advance()
{
    engine.step();
    // With steps_ at 10, interruptAfter(5) sets lastStep_ to 15, so the fifth step runs in full
    // and then throws. Later steps are past that number and go through, and the initial -1 is
    // never met.
    if (++steps_ == lastStep_)
        throw Interrupted();
}

void Game::note(std::string_view line)
{
    if (unnotedSteps_ > 0)
        script_ += fmt::format("wait {:.4f}\n", static_cast<double>(unnotedSteps_) / kStepsPerSecond);
    unnotedSteps_ = 0;
    script_.append(line).push_back('\n');
}

} // namespace ombrevale::testing
