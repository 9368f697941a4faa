/*
 * Gives engine tests a running scene with an empty layer, and helpers to add sprites and step
 * time.
 */
#pragma once

#include "engine/sprite.h"
#include "tests/support/game.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {

/// 90 by 90.
inline constexpr std::string_view kSquare = "RoundIndication.png";
/// 80 by 100.
inline constexpr std::string_view kOblong = "ArrowIndication.png";

/// An engine that runs one empty layer.
class EngineTest : public ::testing::Test, public Rig {
protected:
    EngineTest()
    {
        // A scene change takes effect between steps, so `root()` is of use only after this step.
        engine.replaceScene(sceneOf<Layer>());
        engine.step();
    }

    Layer& root() { return engine.runningScene()->root(); }

    // The parent owns the sprite, so the reference is good only while it stays in the tree.
    static Sprite& addSprite(Node& parent, Vec2 position, int z = 0, std::string_view picture = kSquare)
    {
        Sprite& sprite = parent.add(std::make_shared<Sprite>(picture), z);
        sprite.setPosition(position);
        return sprite;
    }

    void steps(int count)
    {
        for (int i = 0; i < count; ++i)
            engine.step();
    }
};

} // namespace ombrevale::testing
