/*
 * Tests how actions, timers, scene changes and posted jobs advance with the engine's fixed steps
 * of a sixtieth of a second. A test starts some actions, runs a counted number of steps and checks
 * the state just before and just after the moment that matters. The last test covers the clock
 * that turns frame times into steps, and needs no engine.
 */
#include "fixture.h"

#include "engine/clock.h"

#include <gmock/gmock.h>

#include <thread>

namespace ombrevale::testing {
namespace {

using namespace std::chrono_literals;
using Time = EngineTest;

TEST_F(Time, EveryEasingEndsExactlyOnItsTargetAndOnTime)
{
    for (const Ease ease :
         {Ease::Linear, Ease::ExpoIn, Ease::ExpoOut, Ease::BackIn, Ease::BackOut, Ease::ElasticIn, Ease::ElasticOut}) {
        // The far start makes rounding errors large, so the exact comparisons below hold only if
        // the end values are set, not summed up.
        Sprite& sprite = addSprite(root(), {100000, -850.3f});
        sprite.setScale(0.3f);
        sprite.run(together(moveTo(0.3f, {689.15f, 150}, ease), scaleTo(0.3f, 1, ease), rotateTo(0.3f, -55, ease)));
        // 0.3 s are 18 steps, so after 17 the action must still be running.
        steps(17);
        EXPECT_TRUE(sprite.runsAction());
        EXPECT_NE(sprite.y(), 150);
        steps(1);
        EXPECT_FALSE(sprite.runsAction());
        EXPECT_EQ(sprite.position(), (Vec2{689.15f, 150}));
        EXPECT_EQ(sprite.scale(), (Vec2{1, 1}));
        EXPECT_EQ(sprite.rotation(), -55);
    }
}

TEST_F(Time, MovesAndJumpsAddUpAndStillEndExactly)
{
    Sprite& sprite = addSprite(root(), {10.1f, 20.7f});
    sprite.run(moveTo(0.5f, {333.33f, 20.7f}));
    sprite.run(hop(1, 50));
    sprite.run(repeat(2, sequence(moveBy(0.2f, {-30, 0}), moveBy(0.2f, {30, 0}))));
    steps(30);
    // At 0.5 s the move has ended, the hop is at its top of 50, and the repeat is halfway through
    // its second trip, 15 to the left.
    EXPECT_LT(distance(sprite.position(), {333.33f - 15, 70.7f}), 0.01f);

    Sprite& other = addSprite(root(), {10.1f, 20.7f});
    other.run(together(moveTo(0.5f, {333.33f, 150}), hop(0.6f, 50)));
    // The hop outlasts the move by 0.1 s and must come down to the exact target at step 36.
    steps(36);
    EXPECT_EQ(other.position(), (Vec2{333.33f, 150}));
}

TEST_F(Time, LastScaleWinsAndAFadeInReachesFullOnlyAtItsEnd)
{
    Sprite& sprite = addSprite(root(), {});
    sprite.run(scaleTo(1, 5));
    sprite.run(scaleTo(1, 2));
    sprite.setOpacity(254);
    sprite.run(fadeIn(1));
    // After 59 of 60 steps the fade from 254 stands at about 254.98. It must be cut to 254, not
    // rounded up to full.
    steps(59);
    EXPECT_EQ(sprite.opacity(), 254);
    steps(1);
    EXPECT_EQ(sprite.opacity(), 255);
    EXPECT_EQ(sprite.scale().x, 2);
}

TEST_F(Time, ActionOfNoLengthWaitsForTheNextStepEvenWhenACallbackRunsIt)
{
    Sprite& early = addSprite(root(), {});
    Sprite& late = addSprite(root(), {});
    late.run(delay(1));
    // `late` already runs an action when the callback gives it another in the same step. The new
    // one must still wait, so the opacity changes in step 2.
    early.run(call([&] { late.run(fadeOut(0)); }));
    EXPECT_TRUE(early.runsAction());
    steps(1);
    EXPECT_EQ(late.opacity(), 255);
    steps(1);
    EXPECT_EQ(late.opacity(), 0);
}

TEST_F(Time, RepeatsKeepTheirBeatAndFramesTheirTurn)
{
    Sprite& sprite = addSprite(root(), {});
    int beats = 0;
    int instants = 0;
    sprite.run(forever(animate({engine.pictures().get(kOblong), engine.pictures().get(kSquare)}, 0.5f),
                       call([&] { ++beats; })));
    // An action of no length, repeated forever, must run once a step and not hang the loop.
    sprite.run(forever(call([&] { ++instants; })));
    steps(600);
    // Two frames of 0.5 s make a beat of 1 s, and 600 steps are 10 s.
    EXPECT_EQ(beats, 10);
    EXPECT_EQ(instants, 600);
    // The second frame is due at 10.5 s, which is step 630, so one step earlier the first still
    // shows.
    steps(29);
    EXPECT_EQ(sprite.pictureName(), kOblong);
    steps(1);
    EXPECT_EQ(sprite.pictureName(), kSquare);
}

TEST_F(Time, CallbackMayStopRemoveOrMoveItsOwnNode)
{
    // Counts the callbacks that should not have run; its use count shows whether the removed node
    // let go of them.
    const auto token = std::make_shared<int>(0);
    const auto count = call([token] { ++*token; });

    Sprite& stopped = addSprite(root(), {});
    stopped.run(sequence(call([&] { stopped.stopActions(); }), count));

    Sprite& parent = addSprite(root(), {});
    Sprite& child = addSprite(parent, {});
    child.run(sequence(call([&] { parent.removeFromParent(); }), count));
    child.after(0, [token] { ++*token; });
    steps(2);
    EXPECT_EQ(*token, 0);
    // One use is `token` itself and the other is in `count`, so nothing is left over from the
    // stopped and removed actions.
    EXPECT_EQ(token.use_count(), 2);

    Sprite& moved = addSprite(root(), {});
    // Changing parents must not cut the sequence short: the delay of 0.1 s ends at step 6.
    moved.run(sequence(call([&] { moved.moveToParent(stopped, 0); }), delay(0.1f), count));
    steps(6);
    EXPECT_EQ(*token, 1);
    EXPECT_EQ(moved.parent(), &stopped);
}

TEST_F(Time, TimersAreNotActions)
{
    int fired = 0;
    // The amounts differ so that the sum tells which timer fired; 1 means the cancelled one did
    // not.
    root().after(0.5f, [&] { fired += 1; });
    root().cancel(root().after(0.5f, [&] { fired += 10; }));
    EXPECT_FALSE(root().runsAction());
    root().stopActions();
    steps(30);
    EXPECT_EQ(fired, 1);
}

TEST_F(Time, CoveredSceneStandsStillAndChangesComeInOrderBetweenSteps)
{
    const Scene* bottom = engine.runningScene();
    bool fired = false;
    root().run(sequence(call([&] {
                            engine.pushScene(sceneOf<Layer>());
                            engine.replaceScene(sceneOf<ColorLayer>(kBlack, 255));
                            // Both changes are only queued here, so the bottom scene is still the
                            // running one. Carried out in order, the second replaces the pushed
                            // scene and leaves the bottom one beneath.
                            EXPECT_EQ(engine.runningScene(), bottom);
                        }),
                        delay(0.1f), call([&] { fired = true; })));
    steps(60);
    EXPECT_EQ(inspect(engine).scene, "ColorLayer");
    EXPECT_FALSE(fired);

    engine.popScene();
    // The delay takes 6 steps. One passed before the scene was covered, so 5 more are enough only
    // if the time in between was not counted or lost.
    steps(5);
    EXPECT_EQ(engine.runningScene(), bottom);
    EXPECT_TRUE(fired);
}

TEST_F(Time, PostedJobRunsOnTheEnginesThreadEvenWhilePaused)
{
    std::thread::id ranOn;
    engine.pause();
    // The thread is joined before the step, so the job is surely waiting by then. If it never ran,
    // `ranOn` would match no thread.
    std::thread([&] { Engine::post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    steps(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(StepClock, KeepsSixtyStepsASecondAndDropsAStall)
{
    StepClock clock;
    int steps = 0;
    // 144 frames make up one second, and what is left over from each must carry to the next to
    // give exactly 60 steps.
    for (int frame = 0; frame < 144; ++frame)
        steps += clock.stepsDue(StepClock::Duration(1s) / 144);
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(clock.stepsDue(10s), StepClock::kMostStepsAtOnce);
    // The rest of the 10 s is dropped, not owed to later frames.
    EXPECT_EQ(clock.stepsDue(0s), 0);
}

} // namespace
} // namespace ombrevale::testing
