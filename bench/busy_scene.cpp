/*
 * Fills one scene with groups of sprites and emitters at random places, then runs the engine until
 * the particles have built up. The callers measure only after this returns, so building the scene
 * stays out of their figures. Each pass of the outer loop adds a whole group, and the groups share
 * nothing but the scene's root.
 */
#include "busy_scene.h"

#include "engine/clock.h"
#include "engine/emitter.h"
#include "engine/random.h"
#include "engine/sprite.h"

namespace ombrevale::bench {
namespace {

constexpr Size kArea{768, 1024};
constexpr std::string_view kPictures[] = {"RoundIndication.png", "ArrowIndication.png", "HandIndication.png",
                                          "SettingBtn_1.png"};
constexpr int kSpritesPerGroup = 400;
constexpr int kActionsPerGroup = 150;
// Three times the 100 particles of kFountain make the 300 for each group.
constexpr int kEmittersPerGroup = 3;

const EmitterSettings kFountain{.texture = "ParticleSpark.png",
                                .additive = true,
                                .totalParticles = 100,
                                .emissionRate = 200,
                                .lifeVariance = 0.3f,
                                .angleVariance = 180,
                                .speed = 60,
                                .gravity = {0, -40},
                                .endSpin = 180};

// Each kind comes back to where its loop began, by the opposite move or a full turn, so the
// sprites do not wander off however long the benchmark runs.
Action endlessAction(int kind)
{
    switch (kind % 4) {
    case 0:
        return forever(moveBy(0.5f, {30, 10}, Ease::ExpoOut), moveBy(0.5f, {-30, -10}));
    case 1:
        return forever(scaleTo(0.4f, 1.1f, Ease::BackOut), scaleTo(0.4f, 0.9f));
    case 2:
        return forever(together(rotateBy(1, 360), hop(1, 20)));
    default:
        return forever(fadeTo(0.3f, 100), delay(0.1f), call([] {}), fadeIn(0.3f));
    }
}

} // namespace

void runBusyScene(Engine& engine, int sprites)
{
    engine.setDesignSize(kArea);
    const ScenePtr scene = sceneOf<Layer>();
    // 384 and 512 are the middle of kArea.
    const auto anywhere = [&] { return Vec2{engine.random().around(384, 260), engine.random().around(512, 380)}; };
    // Rounds up to whole groups: 401 sprites become 800.
    for (int made = 0; made < sprites; made += kSpritesPerGroup) {
        Node& group = scene->root().add<Node>();
        for (int index = 0; index < kSpritesPerGroup; ++index) {
            // The picture changes with every sprite, so neighbours in the group do not share one.
            Sprite& sprite = group.add<Sprite>(kPictures[index % std::size(kPictures)]);
            sprite.setPosition(anywhere());
            if (index < kActionsPerGroup)
                sprite.run(endlessAction(index));
        }
        for (int index = 0; index < kEmittersPerGroup; ++index)
            group.add<Emitter>(kFountain).setPosition(anywhere());
    }

    engine.replaceScene(scene);
    // Two seconds of game time; at 200 a second an emitter needs half a second to send out 100
    // particles.
    for (int step = 0; step < 2 * kStepsPerSecond; ++step) {
        engine.step();
        static_cast<void>(engine.drawList());
    }
}

} // namespace ombrevale::bench
