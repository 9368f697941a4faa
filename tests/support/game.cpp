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

std::string testName()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "game";
    std::ranges::replace(name, '/', '.');
    return name;
}

} // namespace

Rig::Rig(const GameSetup& setup)
    : store(setup.saved), assets(OMBREVALE_ASSETS_DIR, [](std::string_view warning) { ADD_FAILURE() << warning; }),
      host(setup.view), engine({renderer, audio, store, assets, host}, setup.seed)
{
    engine.setDesignSize(kTablet);
}

Game::Game(const GameSetup& setup)
    : Rig(setup), application(*ombrevale_start()), script_(fmt::format("# ombrevale-replay --size {}x{} --seed {}\n",
                                                                       setup.view.width, setup.view.height, setup.seed))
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
    engine.step();
    ++unnotedSteps_;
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
    engine.step();
}

void Game::move(Vec2 point)
{
    note(fmt::format("move {} {}", point.x, point.y));
    engine.input().touchMove(engine.runningScene()->root().toScene(point));
    engine.step();
}

void Game::up()
{
    note("up");
    engine.input().touchUp();
    engine.step();
}

void Game::cancel()
{
    note("cancel");
    engine.input().touchCancel();
    engine.step();
}

void Game::back()
{
    note("back");
    engine.input().backKey();
    engine.step();
}

void Game::open(int sceneIndex, int instance)
{
    note(instance == 0 ? fmt::format("open {}", sceneIndex) : fmt::format("open {} {}", sceneIndex, instance));
    whichChairRepair = whichJummarRepair = whichWallCrackRepair = instance;
    engine.pushScene(LoadingScreen::createScene(sceneIndex, false));
    engine.step();
    wait(kLoadingSeconds - kStepSeconds);
}

void Game::snapshot()
{
    note(fmt::format("shot {:03}.png", ++snapshots_));
}

std::string Game::script()
{
    note("# end");
    return script_;
}

void Game::note(std::string_view line)
{
    if (unnotedSteps_ > 0)
        script_ += fmt::format("wait {:.4f}\n", static_cast<double>(unnotedSteps_) / kStepsPerSecond);
    unnotedSteps_ = 0;
    script_.append(line).push_back('\n');
}

} // namespace ombrevale::testing
