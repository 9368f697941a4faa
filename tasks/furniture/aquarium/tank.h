#pragma once

#include "shell/screen.h"

namespace ombrevale::aquarium {

// From back to front. What is dipped into the tank goes behind all of it, and shows through.
inline constexpr int kDippedZ = 0;
inline constexpr int kBackZ = 1;
inline constexpr int kContentsZ = 2;
inline constexpr int kGlassZ = 3;
inline constexpr int kToolZ = 5;
inline constexpr int kForemostZ = 10;

/// A long tool held at this height clears the rim, and can change its z unnoticed.
inline constexpr float kOverTheRim = 1007.08f;

/// The net and the picker hang far below the finger.
inline constexpr Vec2 kLongToolGrip{0.65f, 0.8f};
inline constexpr Rect kLongToolReach{-60, -150, 30, 30};

[[nodiscard]] inline Vec2 tankCentre()
{
    return centred(518.91f);
}

/// A step of a script that takes the node to another z.
[[nodiscard]] inline Action changeZ(Node& node, int z)
{
    return call([&node, z] { node.setZ(z); });
}

} // namespace ombrevale::aquarium
