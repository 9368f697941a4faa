/*
 * Builds each action as a tree of motions that change a node step by step. An Action owns one
 * Motion: start makes it ready from the node's present state, and advance carries it on and
 * returns true once it has ended. The leaves are all tweens, some of them with no length;
 * Sequence, Together and Repeat hold other actions and drive them. The flag `unspent` in the Step
 * tells whether the time of this step is still to be had. A tween with a length takes it, and
 * whatever comes after must wait for the next step, while instant actions run regardless.
 */
#include "engine/action.h"

#include "engine/clock.h"
#include "engine/motion.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace ombrevale {
namespace {

template <class Derived>
class Copyable : public Motion {
public:
    // Copies the motion as its own type. Containers hold their parts as Actions, whose copy
    // constructor clones in turn, so the whole tree is copied and two copies share no progress.
    std::unique_ptr<Motion> clone() const final
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

template <class Kind, class... Arguments>
Action make(Arguments&&... arguments)
{
    return Action(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
}

/// A change spread over a number of steps. `read` takes the start value from the node; `write` is given that value and
/// how far along the change is.
template <class Read, class Write>
class Tween final : public Copyable<Tween<Read, Write>> {
public:
    Tween(float seconds, Ease ease, Read read, Write write)
        : steps_(stepsIn(seconds)), ease_(ease), read_(std::move(read)), write_(std::move(write))
    {
    }

    // The start value is read here and not when the action is made, so an action that runs later,
    // or again in a Repeat, sets out from where the node is then.
    void start(Node& node) override
    {
        done_ = 0;
        from_ = read_(node);
    }

    bool advance(Motion::Step& step) override
    {
        // A tween without steps skips this, takes no time and ends at once, even if the step's
        // time is gone. Any other waits for a step whose time is unspent.
        if (steps_ > 0) {
            if (!step.unspent)
                return false;
            step.unspent = false;
            ++done_;
        }
        const bool ended = done_ == steps_;
        // The last step passes exactly 1, which `mix` and `travel` test for, and which also avoids
        // dividing by zero steps. A linear tween of four steps writes 0.25, 0.5, 0.75 and 1.
        write_(step.node, from_, ended ? 1 : eased(ease_, static_cast<float>(done_) / static_cast<float>(steps_)));
        return ended;
    }

private:
    int steps_;
    int done_ = 0;
    Ease ease_;
    // Whatever `read` returns. `write` gets it as an lvalue, so it may keep notes in it from step
    // to step, as `travel` does with its Journey.
    std::invoke_result_t<Read, Node&> from_{};
    Read read_;
    Write write_;
};

template <class Read, class Write>
Action tween(float seconds, Ease ease, Read read, Write write)
{
    return make<Tween<Read, Write>>(seconds, ease, std::move(read), std::move(write));
}

/// A tween without a start value: `write` takes the node and how far along it is.
template <class Write>
Action timed(float seconds, Write write)
{
    // The 0 only fills the place of the start value, which Tween requires.
    return tween(
        seconds, Ease::Linear, [](Node&) { return 0; },
        [write = std::move(write)](Node& node, int, float t) { write(node, t); });
}

template <class Effect>
Action instant(Effect effect)
{
    // With no steps, the effect runs once for each start and leaves the step's time to what
    // follows.
    return timed(0, [effect = std::move(effect)](Node& node, float) { effect(node); });
}

template <class Value>
Value mix(Value from, Value to, float t)
{
    // Returns `to` itself at the end, since the sum could be off by a rounding. An ease that
    // overshoots may pass a t above 1, and the value then goes beyond `to`.
    return t == 1 ? to : from + (to - from) * t;
}

// The fraction is cut off: halfway from 255 to 100 is 177. The callers use linear tweens, so t
// stays within 0 and 1 and the result within a byte.
std::uint8_t mixByte(std::uint8_t from, std::uint8_t to, float t)
{
    return static_cast<std::uint8_t>(mix<float>(from, to, t));
}

// The state of one `travel`, kept as the tween's start value and updated at every step.
struct Journey {
    Vec2 from;
    Vec2 to;
    Vec2 last;  ///< Where this journey last put the node.
    Vec2 drift; ///< What others have moved the node by meanwhile.
};

/// `destination` turns the start point into the end point; the height is that of the jumps on the way.
template <class Destination>
Action travel(float seconds, Ease ease, Destination destination, float height = 0, int jumps = 0)
{
    const auto read = [destination](Node& node) {
        const Vec2 from = node.position();
        // A hop ends where it starts, and then the node is not aimed.
        const Vec2 to = destination(from);
        if (to != from)
            node.aimAt(to);
        return Journey{from, to, from, {}};
    };
    const auto write = [height, jumps](Node& node, Journey& journey, float t) {
        // Lets several movements work on one node. If this journey last put it at x 10 and finds
        // it at 13, the drift grows by 3, and a planned 20 becomes 23. So a moveTo ends beside its
        // target by as much as others have moved the node.
        journey.drift += node.position() - journey.last;
        journey.last = mix(journey.from, journey.to, t) + journey.drift;
        if (jumps > 0) {
            const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
            // A parabola that is 0 at both ends of a jump and `height` in the middle. With two
            // jumps, t 0.25 gives phase 0.5 and the full height; at t 1 the phase is 0 and the
            // node has landed. As `last` includes the height, the next step does not take it for
            // drift.
            journey.last.y += 4 * height * phase * (1 - phase);
        }
        node.setPosition(journey.last);
        if (t == 1)
            node.settle();
    };
    return tween(seconds, ease, read, write);
}

class Sequence final : public Copyable<Sequence> {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override
    {
        // Only the first part starts now. Each later one starts when its turn comes, and so reads
        // the node as the parts before it left it.
        current_ = 0;
        if (!steps_.empty())
            steps_.front().motion().start(node);
    }

    bool advance(Step& step) override
    {
        // Goes on within the same step as long as parts end. When a tween ends and a call and
        // another tween follow, the call runs at once; the second tween starts too, but finds the
        // time spent and makes its first move in the next step. An empty sequence ends
        // immediately.
        while (current_ < steps_.size()) {
            if (!steps_[current_].motion().advance(step) || step.interrupted())
                return false;
            if (++current_ < steps_.size())
                steps_[current_].motion().start(step.node);
        }
        return true;
    }

private:
    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Together final : public Copyable<Together> {
public:
    explicit Together(std::vector<Action> parts) : parts_(std::move(parts)) {}

    void start(Node& node) override
    {
        for (Action& part : parts_) {
            // Clears the mark from the last run, or the parts would be skipped when a Repeat
            // starts this again.
            part.motion().stopped = false;
            part.motion().start(node);
        }
    }

    bool advance(Step& step) override
    {
        // Every part is offered the time as it was on entry, in a Step of its own, or the first
        // tween would use it up for the others. The time counts as spent if any part took it.
        const bool offered = step.unspent;
        bool ended = true;
        for (Action& part : parts_) {
            Motion& motion = part.motion();
            if (motion.stopped)
                continue;
            Step own{step.node, step.whole, offered};
            motion.stopped = motion.advance(own);
            if (step.interrupted())
                return false;
            // Ends with the longest part; those that ended earlier are passed over.
            ended &= motion.stopped;
            step.unspent &= own.unspent;
        }
        return ended;
    }

private:
    std::vector<Action> parts_;
};

class Repeat final : public Copyable<Repeat> {
public:
    Repeat(int count, Action body) : count_(count), body_(std::move(body)) {}

    void start(Node& node) override
    {
        // A negative count is never counted down and so repeats without end. With 0, advance ends
        // before the body does anything.
        left_ = count_;
        body_.motion().start(node);
    }

    bool advance(Step& step) override
    {
        while (left_ != 0) {
            const bool offered = step.unspent;
            if (!body_.motion().advance(step) || step.interrupted())
                return false;
            // Leaves before the body is started once more after its last round. A counted body of
            // no length does all its rounds in one step: three calls for a count of 3.
            if (left_ > 0 && --left_ == 0)
                break;
            body_.motion().start(step.node);
            // A body of no length runs once a step, or an endless one would never let the step end.
            if (left_ < 0 && step.unspent == offered)
                return false;
        }
        return true;
    }

private:
    int count_;
    int left_ = 0;
    Action body_;
};

} // namespace

Action::Action(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}
// The source must hold a motion, which an Action that has been moved from no longer does.
Action::Action(const Action& other) : motion_(other.motion_->clone()) {}
Action::Action(Action&&) noexcept = default;
Action::~Action() = default;

// The argument is already a copy or a moved value, so swapping is enough, and the old motion goes
// with it.
Action& Action::operator=(Action other) noexcept
{
    motion_.swap(other.motion_);
    return *this;
}

Action moveTo(float seconds, Vec2 target, Ease ease)
{
    return travel(seconds, ease, [target](Vec2) { return target; });
}

Action moveBy(float seconds, Vec2 offset, Ease ease)
{
    return travel(seconds, ease, [offset](Vec2 from) { return from + offset; });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    const auto destination = [offset](Vec2 from) { return from + offset; };
    return travel(seconds, Ease::Linear, destination, height, jumps);
}

Action hop(float seconds, float height, int jumps)
{
    return jumpBy(seconds, {}, height, jumps);
}

Action scaleTo(float seconds, float scale, Ease ease)
{
    return scaleTo(seconds, {scale, scale}, ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease)
{
    return tween(
        seconds, ease, [](Node& node) { return node.scale(); },
        [scale](Node& node, Vec2 from, float t) { node.setScale(mix(from, scale, t)); });
}

// Turns the shorter way, by taking a start angle at most 180 degrees from the target. From 350 to
// 10, the remainder of 340 is -20, so it turns from -10 up to 10.
Action rotateTo(float seconds, float degrees, Ease ease)
{
    return tween(
        seconds, ease, [degrees](Node& node) { return degrees + std::remainder(node.rotation() - degrees, 360.0f); },
        [degrees](Node& node, float from, float t) { node.setRotation(mix(from, degrees, t)); });
}

// Keeps the full angle, so 720 makes two turns. It sets the rotation from its own start value, and
// unlike `travel` does not add up with another rotation running on the node.
Action rotateBy(float seconds, float degrees, Ease ease)
{
    return tween(
        seconds, ease, [](Node& node) { return node.rotation(); },
        [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action fadeTo(float seconds, std::uint8_t opacity)
{
    return tween(
        seconds, Ease::Linear, [](Node& node) { return node.opacity(); },
        [opacity](Node& node, std::uint8_t from, float t) { node.setOpacity(mixByte(from, opacity, t)); });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color)
{
    return tween(
        seconds, Ease::Linear, [](Node& node) { return node.color(); },
        [color](Node& node, Color from, float t) {
            node.setColor({mixByte(from.red, color.red, t), mixByte(from.green, color.green, t),
                           mixByte(from.blue, color.blue, t)});
        });
}

Action animate(std::vector<PicturePtr> frames, float secondsPerFrame)
{
    // Counted before the frames are moved into the lambda.
    const float count = static_cast<float>(frames.size());
    return timed(count * secondsPerFrame, [frames = std::move(frames), count](Node& node, float t) {
        // At t 1 the product is the number of frames, one past the last, hence the limit: of four
        // frames, t 0.5 shows index 2 and t 1 index 3. With no frames, `at` throws.
        const std::size_t frame = std::min(static_cast<std::size_t>(t * count), frames.size() - 1);
        // Throws std::bad_cast if the node is not a Sprite.
        dynamic_cast<Sprite&>(node).setPicture(frames.at(frame));
    });
}

Action progressFromTo(float seconds, float fromPercent, float toPercent)
{
    // Starts from the given percentage, whatever the bar shows.
    return timed(seconds, [fromPercent, toPercent](Node& node, float t) {
        dynamic_cast<ProgressBar&>(node).setPercent(mix(fromPercent, toPercent, t));
    });
}

Action delay(float seconds)
{
    // Does nothing to the node but takes the time of its steps, which holds back what follows in a
    // sequence.
    return timed(seconds, [](Node&, float) {});
}

Action call(Callback callback)
{
    return instant([callback = std::move(callback)](Node&) {
        // An empty callback is allowed and does nothing.
        if (callback)
            callback();
    });
}

Action placeAt(Vec2 position)
{
    // A `travel` running on the node at the same time takes this jump for drift and carries on
    // from there.
    return instant([position](Node& node) { node.setPosition(position); });
}

Action appear()
{
    return instant([](Node& node) { node.show(); });
}

Action vanish()
{
    return instant([](Node& node) { node.hide(); });
}

Action flipX(bool flipped)
{
    return instant([flipped](Node& node) { dynamic_cast<Sprite&>(node).setFlippedX(flipped); });
}

Action removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps)
{
    return make<Sequence>(std::move(steps));
}

Action together(std::vector<Action> parts)
{
    return make<Together>(std::move(parts));
}

Action repeat(int count, Action action)
{
    return make<Repeat>(count, std::move(action));
}

} // namespace ombrevale
