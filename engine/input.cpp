/*
 * Queues touch and back-key events as they arrive and replays them to a scene's layers on
 * dispatch. fingerDown_ decides which touch events may enter the queue. Each delivery lists the
 * listening layers afresh, and a layer's hasTouch_ carries its claim from press to release.
 */
#include "engine/input.h"

#include <utility>

namespace ombrevale {

void Input::touchDown(Vec2 point)
{
    if (!std::exchange(fingerDown_, true))
        queue_.push_back({Kind::Down, point});
}

void Input::touchMove(Vec2 point)
{
    if (!fingerDown_)
        return;
    // Only a move at the very back is overwritten, so Move, Up, Down, Move stays four events in
    // their order.
    if (!queue_.empty() && queue_.back().kind == Kind::Move)
        queue_.back().point = point;
    else
        queue_.push_back({Kind::Move, point});
}

void Input::touchUp()
{
    release(Kind::Up);
}

void Input::touchCancel()
{
    release(Kind::Cancel);
}

void Input::release(Kind kind)
{
    if (std::exchange(fingerDown_, false))
        queue_.push_back({kind, {}});
}

void Input::backKey()
{
    queue_.push_back({Kind::Back, {}});
}

void Input::clear()
{
    queue_.clear();
    // Counting the finger as up drops the rest of its touch.
    fingerDown_ = false;
}

void Input::dispatch(Scene& scene)
{
    bool moved = false;
    while (!queue_.empty()) {
        const Event event = queue_.front();
        // A second move stays queued with all behind it: of Down, Move, Up, Down, Move, the last
        // waits for the next dispatch.
        if (event.kind == Kind::Move && std::exchange(moved, true))
            break;
        queue_.erase(queue_.begin());
        deliver(scene, event);
    }
}

void Input::cancelTouchOf(Scene& scene)
{
    deliver(scene, {Kind::Cancel, {}});
}

void Input::deliver(Scene& scene, const Event& event)
{
    // Up, Cancel and Back carry no point, so touch_ keeps the last one.
    if (event.kind == Kind::Down)
        touch_ = {event.point, event.point};
    else if (event.kind == Kind::Move)
        touch_ = {event.point, touch_.location};

    listeners_.clear();
    gatherListeners(scene);
    for (Layer* layer : listeners_) {
        // An earlier listener may have removed this one.
        if (!layer->listening_)
            continue;
        switch (event.kind) {
        case Kind::Down:
            layer->hasTouch_ = layer->touchEnabled_ && layer->onTouchBegan(touch_);
            if (layer->hasTouch_ && layer->swallows_)
                return;
            break;
        case Kind::Move:
            if (layer->hasTouch_ && layer->touchEnabled_)
                layer->onTouchMoved(touch_);
            break;
        case Kind::Up:
            // touchEnabled_ is not asked here: a layer disabled in mid-touch still gets its end.
            if (std::exchange(layer->hasTouch_, false))
                layer->onTouchEnded(touch_);
            break;
        case Kind::Cancel:
            if (std::exchange(layer->hasTouch_, false))
                layer->onTouchCancelled(touch_);
            break;
        case Kind::Back:
            if (layer->backKeyEnabled_)
                layer->onBackKey();
            break;
        }
    }
}

// Mirrors the order of drawTree: with children at z -1, 0 and 2, the list gets 2, 0, the node
// itself, then -1.
void Input::gatherListeners(Node& node)
{
    const std::span<const NodePtr> children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->z() >= 0; ++child)
        gatherListeners(**child);
    if (Layer* layer = node.asLayer(); layer && layer->listening_)
        listeners_.push_back(layer);
    for (; child != children.rend(); ++child)
        gatherListeners(**child);
}

} // namespace ombrevale
