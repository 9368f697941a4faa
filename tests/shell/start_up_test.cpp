/*
 * Checks what happens around the screens: fitting the design to the view, the first two seconds,
 * pausing, calls arriving from the platform, sharing, sparkles and sounds. Each test builds its
 * own game on the fakes and moves time by hand, so results depend on the steps taken and not on a
 * clock. Some state, such as Music and phonePosChange, is global and is set or read directly.
 */
#include "library/entry.h"
#include "shell/bridge.h"
#include "shell/globals.h"
#include "shell/sounds.h"
#include "shell/sprites.h"
#include "tests/support/game.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

TEST(StartUp, AdaptsToTheView)
{
    struct Case {
        Size view, design;
        Vec2 squeeze;
        float band;
    };
    constexpr Size kLandscape{1024, 768};
    // The design keeps its shape and the longer side of the view is squeezed into it. For 1920 by
    // 1080, a height of 768 gives a width of 1365.33, so the squeeze is 1024 / 1365.33 = 0.75, and
    // the band is half the surplus, 170.67, times 0.75 = 128. A square view takes the upright
    // design, with no squeeze.
    for (const Case& c :
         {Case{{2048, 1536}, kLandscape, {1, 1}, 0}, Case{{900, 900}, kTablet, {1, 1}, 0},
          Case{{1440, 960}, kLandscape, {0.8888889f, 1}, 56.888885f}, Case{{1920, 1080}, kLandscape, {0.75f, 1}, 128},
          Case{{1080, 2160}, kTablet, {1, 0.6666667f}, 170.66666f}}) {
        Game game({.view = c.view});
        EXPECT_EQ(game.engine.designSize(), c.design);
        EXPECT_LT(distance(game.engine.runningScene()->root().scale(), c.squeeze), 1e-6f);
        EXPECT_NEAR(phonePosChange, c.band, 1e-3f);
        EXPECT_EQ(isPhone, c.band > 0);

        // The background, which is drawn for an upright view, and its mirrored copies leave no corner bare.
        if (c.design == kLandscape)
            continue;
        const Sight sight = game.look();
        for (const Vec2 corner :
             {Vec2{sight.screen.x + 1, sight.screen.y + 1}, Vec2{sight.screen.right() - 1, sight.screen.top() - 1}})
            EXPECT_TRUE(
                std::ranges::any_of(sight.sprites, [corner](const SeenSprite& s) { return s.box.contains(corner); }));
    }
}

TEST(StartUp, PreloadsPlaysMusicAndShowsTheTitleAfterTwoSeconds)
{
    Game game;
    EXPECT_THAT(game.host.calls, ElementsAre("requestRewardedVideo", "requestFullScreenAd"));
    EXPECT_EQ(game.store.saved["AdScaleRatio"], Store::Value(1.0));
    EXPECT_EQ(game.audio.music, "music.mp3");
    EXPECT_EQ(game.audio.musicVolume, 0.1f);
    // Brackets the switch: not yet at 1.95 seconds, done at 2.
    game.wait(1.95f);
    EXPECT_EQ(game.scene(), "LoadingScreen");
    EXPECT_EQ(game.store.saved["isTrakingPermissionShown"], Store::Value(1));
    game.wait(0.05f);
    EXPECT_EQ(game.scene(), "MainScreen");
}

TEST(StartUp, BackgroundPausesAndOnlySoundThatWasOnComesBack)
{
    for (const int music : {1, 0}) {
        Game game;
        Music = music;
        game.application.onBackground();
        // Longer than the two seconds after which the title would appear, so a loading screen that
        // is still there proves that time stood still.
        game.wait(3);
        EXPECT_EQ(game.scene(), "LoadingScreen");
        EXPECT_TRUE(game.audio.musicPaused && game.audio.effectsPaused);

        game.application.onForeground();
        EXPECT_FALSE(game.audio.musicPaused || game.audio.effectsPaused || game.engine.paused());
        EXPECT_NEAR(game.audio.musicVolume, music ? 0.1f : 0, 1e-9f);
        EXPECT_NEAR(game.audio.effectsVolume, music ? 1 : 0, 1e-9f);
    }
}

TEST(NativeMethods, ActInTheNextStepAndAreSafeWithoutAnEngine)
{
    // Called before there is an engine, these must be dropped and not kept for later: the first
    // step of the new game neither ends it nor grants a reward.
    callBackOnKeyBack();
    callSetRewardedVideoCompleted();
    Game game;
    game.step();
    EXPECT_FALSE(game.engine.hasEnded() || BridgeClass::checkRewardedVideoCompleted());

    callSetRewardedVideoCompleted();
    callBackOnKeyBack();
    game.step();
    EXPECT_TRUE(game.engine.hasEnded());
    // Read from what was flushed, so the reward would outlast a kill at this point.
    EXPECT_EQ(game.store.saved["isVideoCompleted"], Store::Value(1));
}

TEST(Sharing, PictureIsNotSqueezedAndAFailureIsNotShared)
{
    Game game({.view = kPhone});
    BridgeClass::shareImage();
    EXPECT_EQ(game.renderer.capturedFile, "data/imageNameToSave.png");
    // The view is a phone, yet the captured picture fills the plain upright design. The squeeze is
    // lifted for the capture and must be back once shareImage returns, which the next check
    // covers.
    EXPECT_EQ(Rect::around(game.renderer.captured.quads()[0].corners), Rect::at({}, kTablet));
    EXPECT_EQ(game.engine.runningScene()->root().scale().y, 0.75f);

    game.renderer.capturesFail = true;
    BridgeClass::shareImage();
    game.step();
    // Counted over both attempts: the first picture reached the host, while the failed one left
    // just the message.
    EXPECT_THAT(game.host.calls, Contains("shareImage imageNameToSave.png").Times(1));
    EXPECT_THAT(game.host.messages, ElementsAre("Picture not saved"));
}

TEST(Sparkle, BigOneIgnoresItsPointAndBothRemoveThemselves)
{
    Game game;
    const ScenePtr scene = sceneOf<Layer>();
    game.engine.pushScene(scene);
    Node& parent = scene->root();
    setParticle(parent, {10, 10}, false);
    setParticle(parent, {10, 10}, true);
    EXPECT_EQ(parent.children()[0]->position(), (Vec2{10, 10}));
    EXPECT_EQ(parent.children()[1]->position(), (Vec2{384, 512}));
    // One sparkle must be gone after 1.9 seconds, and the other by 3.6.
    game.wait(1.9f);
    EXPECT_EQ(parent.children().size(), 1);
    game.wait(1.7f);
    EXPECT_TRUE(parent.children().empty());
}

TEST(Sounds, ExclusiveEffectCutsOffTheLastAndEveryPraiseIsHeard)
{
    Game game;
    playSFX("towel.mp3");
    playSFX("towel.mp3");
    // Music is recorded apart from the effects, so these two entries are the two towels.
    EXPECT_TRUE(game.audio.effects[0].stopped && !game.audio.effects[1].stopped);
    playSFX("");
    EXPECT_TRUE(game.audio.effects.back().stopped);

    game.audio.effects.clear();
    std::set<std::string> voices;
    // Enough rounds to meet all 14 voices: if they are equally likely, the chance of missing a
    // given one is (13/14)^200, less than one in a million.
    for (int i = 0; i < 200; ++i) {
        appritiation();
        voices.insert(game.audio.effects.back().name);
    }
    EXPECT_EQ(voices.size(), 14);
}

} // namespace
} // namespace ombrevale::testing
