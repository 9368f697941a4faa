#pragma once

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/inspect.h"
#include "host/file_assets.h"
#include "tests/support/fakes.h"

namespace ombrevale::testing {

inline constexpr Size kTablet{768, 1024};
inline constexpr Size kPhone{576, 1024};
inline constexpr Size kTallPhone{450, 1000};

struct GameSetup {
    Size view = kTablet;
    Saved saved = {};
    std::uint32_t seed = 1;
    bool online = true;
};

/// See `Game::interruptAfter`.
struct Interrupted {};

/// An engine with the real baked assets and fakes for the rest. A missing asset fails the test.
class Rig {
public:
    explicit Rig(const GameSetup& setup = {});

    FakeRenderer renderer;
    FakeAudio audio;
    FakeStore store;
    FileAssets assets;
    FakeHost host;
    Engine engine;
};

/// The whole game, launched and showing its first loading screen. Points are in the running scene's root layer.
///
/// It notes down what is done to it as a script for the replay tool. With the environment variable OMBREVALE_SCRIPTS
/// naming a folder, each test leaves its script there; replaying that takes a picture at every `snapshot`.
class Game : public Rig {
public:
    explicit Game(const GameSetup& setup = {});
    ~Game();

    void step();
    void wait(float seconds);

    // Each is that input, and then one step.
    void down(Vec2 point);
    void move(Vec2 point);
    void up();
    void cancel();
    void back();
    /// To the background and back.
    void lookAway();

    /// So many steps from now, whatever is being done to the game is cut short by `Interrupted`.
    void interruptAfter(int steps) { lastStep_ = steps_ + steps; }
    [[nodiscard]] int steps() const { return steps_; }

    /// Pushes the router's loading scene for a task, as the hub does, and waits for the task.
    void open(int sceneIndex, int instance = 0);

    void snapshot();

    [[nodiscard]] Sight look() { return inspect(engine); }
    /// The class of the running scene's root layer.
    [[nodiscard]] std::string scene() { return look().scene; }
    [[nodiscard]] std::string script();

    Application& application;

private:
    void note(std::string_view line);
    void advance();

    std::string script_;
    int steps_ = 0;
    int lastStep_ = -1;
    int unnotedSteps_ = 0;
    int snapshots_ = 0;
};

} // namespace ombrevale::testing
