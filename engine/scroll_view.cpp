/*
 * Scrolls by moving a content node inside a clipped window. A drag moves the content at once and
 * records the last movement as the velocity; each update shrinks that velocity and, once the
 * finger is up, moves the content by it until it is too slow and updating stops.
 */
#include "engine/scroll_view.h"

namespace ombrevale {
namespace {

// What is left of the speed after a step of gliding, and after a step under a resting finger.
constexpr float kGlide = 0.94f;
constexpr float kGrip = 0.7f;
constexpr float kSlowestGlide = 0.2f;

} // namespace

// A window 100 wide over content 300 wide gives a lowest offset of -200; content that fits gives
// 0, which pins that axis.
ScrollView::ScrollView(Size window, Size content)
    : content_(add<Node>()), lowestOffset_{std::min(0.0f, window.width - content.width),
                                           std::min(0.0f, window.height - content.height)}
{
    setSize(window);
    clipChildren();
    registerTouch();
}

Vec2 ScrollView::withinBounds(Vec2 offset) const
{
    return {std::clamp(offset.x, lowestOffset_.x, 0.0f), std::clamp(offset.y, lowestOffset_.y, 0.0f)};
}

void ScrollView::setOffset(Vec2 offset)
{
    // A running scrollTo would otherwise go on moving the content away from this offset.
    content_.stopActions();
    content_.setPosition(withinBounds(offset));
}

void ScrollView::scrollTo(float seconds, Vec2 offset)
{
    velocity_ = {};
    content_.stopActions();
    content_.run(moveTo(seconds, withinBounds(offset)));
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (!Rect::at({}, size()).contains(fromScene(touch.location)))
        return false;
    velocity_ = {};
    dragging_ = true;
    setUpdating(true);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    velocity_ = fromScene(touch.location) - fromScene(touch.previous);
    setOffset(offset() + velocity_);
}

void ScrollView::onTouchEnded(const Touch&)
{
    dragging_ = false;
}

void ScrollView::update()
{
    // Under a resting finger a speed of 10 falls to 7, then 4.9, so letting go after a pause
    // hardly glides.
    velocity_ = velocity_ * (dragging_ ? kGrip : kGlide);
    if (dragging_)
        return;
    if (distance(velocity_, {}) < kSlowestGlide)
        setUpdating(false);
    else
        setOffset(offset() + velocity_);
}

} // namespace ombrevale
