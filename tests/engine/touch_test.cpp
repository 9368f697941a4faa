/*
 * Sends touches and back key presses to the engine and checks what the layers hear, in order. The
 * listeners write into one shared log. Input waits for the next step, so a test queues some, calls
 * `step`, and gets what was heard since the log was last emptied.
 */
#include "fixture.h"

#include "engine/scroll_view.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using Events = std::vector<std::string>;

class Listener : public Layer {
public:
    // Without Swallow, so a touch that it claims still reaches the listeners behind it.
    Listener(Events& events, char name) : events_(events), name_(name) { registerTouch(); }

    bool claims = true;
    Callback onDown = [] {};

private:
    bool onTouchBegan(const Touch&) override
    {
        note("down");
        onDown();
        return claims;
    }
    void onTouchMoved(const Touch& touch) override { note(fmt::format("{}>{}", touch.previous.x, touch.location.x)); }
    void onTouchEnded(const Touch&) override { note("up"); }
    void onTouchCancelled(const Touch&) override { note("cancel"); }
    void onBackKey() override { note("back"); }
    void note(std::string_view what) { events_.push_back(fmt::format("{} {}", name_, what)); }

    Events& events_;
    char name_;
};

class Touching : public EngineTest {
protected:
    Events step()
    {
        steps(1);
        return std::exchange(events, {});
    }

    Events tap()
    {
        input.touchDown({});
        input.touchUp();
        return step();
    }

    Events events;
    Input& input = engine.input();
    Listener& a = root().add<Listener>(events, 'a');
};

TEST_F(Touching, IsOfferedFrontToBackUntilSwallowed)
{
    Listener& b = root().add<Listener>(events, 'b');
    Listener& c = b.add<Listener>(events, 'c');
    // It refuses the touch, so its Swallow has no effect and no up follows.
    c.claims = false;
    c.registerTouch(Layer::Touches::Swallow);
    EXPECT_THAT(tap(), ElementsAre("c down", "b down", "a down", "b up", "a up"));

    b.registerTouch(Layer::Touches::Swallow);
    c.setZ(-1);
    EXPECT_THAT(tap(), ElementsAre("b down", "b up"));
}

TEST_F(Touching, ListenersMayComeAndGoDuringDispatch)
{
    Listener& b = root().add<Listener>(events, 'b');
    // Runs in the middle of dispatch: a, next in turn, must not be called, b gets no up, and c has
    // to wait for the next touch.
    b.onDown = [&] {
        a.removeFromParent();
        b.removeFromParent();
        root().add<Listener>(events, 'c');
    };
    EXPECT_THAT(tap(), ElementsAre("b down"));
    EXPECT_THAT(tap(), ElementsAre("c down", "c up"));
}

TEST_F(Touching, OneMoveAStepAndNoPressIsLost)
{
    // Both presses are queued before one step. The moves from 0 to 1 and on to 2 come as one, 0>2.
    // The second down still fits into that step; its move and up wait for the next.
    for (const float x : {0.0f, 10.0f}) {
        input.touchDown({x, 0});
        input.touchMove({x + 1, 0});
        input.touchMove({x + 2, 0});
        input.touchUp();
    }
    EXPECT_THAT(step(), ElementsAre("a down", "a 0>2", "a up", "a down"));
    EXPECT_THAT(step(), ElementsAre("a 10>12", "a up"));
}

TEST_F(Touching, IsCancelledByACoveringSceneAndByAPause)
{
    input.touchDown({});
    step();
    engine.pushScene(sceneOf<Listener>(events, 'b'));
    input.touchMove({1, 0});
    input.touchUp();
    EXPECT_THAT(step(), ElementsAre("a cancel"));

    input.touchDown({});
    step();
    engine.pause();
    // The cancel is for the held touch. The tap made during the pause is dropped, not kept for
    // later.
    EXPECT_THAT(tap(), ElementsAre("b cancel"));
    engine.resume();
    EXPECT_THAT(tap(), ElementsAre("b down", "b up"));
}

TEST_F(Touching, ALaterHoldReplacesAnEarlierOne)
{
    a.HoldTouchOFF(0.1f);
    a.HoldTouchOFF(0.5f);
    a.HoldKeyBackOFF(0.5f);
    // Has to outlast 0.1 s but not 0.5 s. The step in `tap` and ten more, 31 in all, must then
    // pass the end of the hold.
    steps(20);
    input.backKey();
    EXPECT_THAT(tap(), ElementsAre());
    steps(10);
    input.backKey();
    EXPECT_THAT(tap(), ElementsAre("a back", "a down", "a up"));
}

TEST_F(Touching, ScrollViewTakesDragsInsideClipsAndGlidesWithinBounds)
{
    ScrollView& view = root().add<ScrollView>(Size{200, 100}, Size{500, 100});
    view.setPosition({100, 100});
    addSprite(view.content(), {190, 50});
    addSprite(view.content(), {450, 50});
    const DrawList& list = engine.drawList();
    ASSERT_EQ(list.quads().size(), 1);
    EXPECT_EQ(list.clip(list.quads()[0]), (Rect{100, 100, 200, 100}));

    const auto flick = [&](Vec2 from) {
        input.touchDown(from);
        input.touchMove(from + Vec2{-40, 20});
        input.touchUp();
        return step();
    };
    // The view ends at x = 300, so this flick starts outside it.
    flick({350, 150});
    EXPECT_EQ(view.offset(), (Vec2{}));
    EXPECT_THAT(flick({250, 150}), ElementsAre("a down", "a 250>210", "a up"));
    EXPECT_GT(view.offset().x, -100);
    steps(120);
    // The glide stops at 200 - 500 = -300. The content is no taller than the view, so the drag's
    // 20 in y scrolls nothing.
    EXPECT_EQ(view.offset(), (Vec2{-300, 0}));
}

} // namespace
} // namespace ombrevale::testing
