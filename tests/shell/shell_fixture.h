#pragma once

#include "shell/router.h"
#include "shell/screen.h"
#include "tests/support/player.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {

/// A scene with nothing in it, which counts the touches that get through to it.
class EmptyStage : public Layer {
public:
    EmptyStage()
    {
        applyPhoneSqueeze(*this);
        registerTouch();
    }

    int touchesSeen = 0;

private:
    bool onTouchBegan(const Touch&) override { return ++touchesSeen > 0; }
};

/// The game at the moment its first title screen is built, with the host's calls so far forgotten.
struct OnTheTitle {
    explicit OnTheTitle(const GameSetup& setup = {}) : game(setup)
    {
        player.waitForScene("MainScreen");
        game.host.calls.clear();
    }

    /// One press, answered or not.
    void click(Vec2 point)
    {
        player.press(point);
        player.lift();
    }

    EmptyStage& pushEmptyStage()
    {
        game.engine.pushScene(sceneOf<EmptyStage>());
        game.step();
        return static_cast<EmptyStage&>(game.engine.runningScene()->root());
    }

    Game game;
    Player player{game};
};

} // namespace ombrevale::testing
