#pragma once

#include "engine/layer.h"

namespace ombrevale {

/// A window onto something larger. It takes drags that begin inside it, without swallowing them, clips its content, and
/// glides to rest within its bounds. The content scrolls along each axis on which it is larger than the window.
class ScrollView : public Layer {
public:
    ScrollView(Size window, Size content);

    /// Put what scrolls in here.
    [[nodiscard]] Node& content() const { return content_; }

    /// Where the content's bottom left corner lies in the window: 0 or less.
    [[nodiscard]] Vec2 offset() const { return content_.position(); }
    void setOffset(Vec2 offset);
    /// A drag interrupts it.
    void scrollTo(float seconds, Vec2 offset);

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void update() override;

    [[nodiscard]] Vec2 withinBounds(Vec2 offset) const;

    Node& content_;
    Vec2 lowestOffset_;
    Vec2 velocity_; ///< Per step.
    bool dragging_ = false;
};

} // namespace ombrevale
