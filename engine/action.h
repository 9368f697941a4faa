#pragma once

#include "engine/easing.h"
#include "engine/geometry.h"
#include "engine/picture.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace ombrevale {

class Motion;

using Callback = std::function<void()>;

/// Something that a node does over time. Actions are values: make them with the functions below, combine them, and hand
/// the result to `Node::run`.
///
/// An action reads its start values when it starts, and ends exactly on its target. One of no length takes effect in
/// the next step, not when it is run. Moves and jumps on one node add up; for everything else the action run last wins.
class Action {
public:
    explicit Action(std::unique_ptr<Motion> motion);
    Action(const Action& other);
    Action(Action&&) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    [[nodiscard]] Motion& motion() const { return *motion_; }

private:
    std::unique_ptr<Motion> motion_;
};

[[nodiscard]] Action moveTo(float seconds, Vec2 target, Ease ease = Ease::Linear);
[[nodiscard]] Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
[[nodiscard]] Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
/// A jump in place.
[[nodiscard]] Action hop(float seconds, float height, int jumps = 1);

[[nodiscard]] Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
[[nodiscard]] Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);

/// Takes the shorter way round.
[[nodiscard]] Action rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
[[nodiscard]] Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);

/// Rounds down on the way, so a fade to 255 gets there only at its end.
[[nodiscard]] Action fadeTo(float seconds, std::uint8_t opacity);
[[nodiscard]] Action fadeIn(float seconds);
[[nodiscard]] Action fadeOut(float seconds);
[[nodiscard]] Action tintTo(float seconds, Color color);

/// For sprites: shows the frames one after another, and leaves the last one showing.
[[nodiscard]] Action animate(std::vector<PicturePtr> frames, float secondsPerFrame);
/// For progress bars.
[[nodiscard]] Action progressFromTo(float seconds, float fromPercent, float toPercent);

[[nodiscard]] Action delay(float seconds);

// Actions of no length.

/// The call-back may stop, remove or re-parent its own node. An empty one does nothing.
[[nodiscard]] Action call(Callback callback);
[[nodiscard]] Action placeAt(Vec2 position);
[[nodiscard]] Action appear();
[[nodiscard]] Action vanish();
/// For sprites.
[[nodiscard]] Action flipX(bool flipped);
[[nodiscard]] Action removeSelf();

// Actions made of actions.

[[nodiscard]] Action sequence(std::vector<Action> steps);
/// Starts all at once, and ends with the longest.
[[nodiscard]] Action together(std::vector<Action> parts);
/// A negative count repeats without end.
[[nodiscard]] Action repeat(int count, Action action);

template <std::same_as<Action>... Actions>
[[nodiscard]] std::vector<Action> listOf(Actions... actions)
{
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
[[nodiscard]] Action sequence(Actions... steps)
{
    return sequence(listOf(std::move(steps)...));
}

template <std::same_as<Action>... Actions>
[[nodiscard]] Action together(Actions... parts)
{
    return together(listOf(std::move(parts)...));
}

/// Repeats the sequence of the steps without end.
template <std::same_as<Action>... Actions>
[[nodiscard]] Action forever(Actions... steps)
{
    return repeat(-1, sequence(std::move(steps)...));
}

} // namespace ombrevale
