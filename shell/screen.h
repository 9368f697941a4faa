#pragma once

#include "engine/engine.h"

namespace ombrevale {

/// Where sprites wait while they are not in use.
inline constexpr Vec2 kParked{100000, 100000};

/// Chooses the design area and the phone squeeze for a view of this size.
void adaptToView(Size view);

/// The design area is stretched over the whole view. On a view longer than 4:3, a scene's root layer is squeezed along
/// the long axis, which gives the art its true proportions back.
void applyPhoneSqueeze(Layer& root);

/// How far a root layer's own space is on show beyond each end of the design area.
[[nodiscard]] float uncoveredBand();

/// How far a button at the top edge moves up on a tall screen: 130, but never further than the edge itself has moved.
[[nodiscard]] float topEdgeLift();

[[nodiscard]] inline bool isLandscape()
{
    return engine().designSize().width > engine().designSize().height;
}

template <class Value>
[[nodiscard]] Value byShape(Value portrait, Value landscape)
{
    return isLandscape() ? landscape : portrait;
}

[[nodiscard]] inline Vec2 designCentre()
{
    return engine().designSize().centre();
}

/// The point at this height that is midway between the left and right edges.
[[nodiscard]] inline Vec2 centred(float y)
{
    return {designCentre().x, y};
}

} // namespace ombrevale
