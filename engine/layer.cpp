/*
 * Sets up layers over the design area and lets them suspend touches or the back key for a time.
 */
#include "engine/layer.h"

#include "engine/draw_list.h"
#include "engine/engine.h"

namespace ombrevale {

Layer::Layer()
{
    setSize(engine().designSize());
    positionByCorner();
}

void Layer::registerTouch(Touches touches)
{
    listening_ = true;
    swallows_ = touches == Touches::Swallow;
}

void Layer::HoldTouchOFF(float seconds)
{
    DisableTouch();
    // An earlier timer would end the new hold too soon: 1 s held at 0 and 2 s at 0.5 must last
    // until 2.5, not 1.
    cancel(touchHold_);
    touchHold_ = after(seconds, [this] { EnableTouch(); });
}

void Layer::HoldKeyBackOFF(float seconds)
{
    DisableBackKey();
    cancel(backKeyHold_);
    backKeyHold_ = after(seconds, [this] { EnableBackKey(); });
}

ColorLayer::ColorLayer(Color fill, std::uint8_t opacity)
{
    setColor(fill);
    setOpacity(opacity);
}

void ColorLayer::draw(DrawList& list, const Transform& toScene) const
{
    list.add({.corners = toScene.corners(Rect::at({}, size())), .color = color(), .opacity = opacity()}, globalZ());
}

} // namespace ombrevale
