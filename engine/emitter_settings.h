#pragma once

#include "engine/geometry.h"

#include <string>

namespace ombrevale {

/// A colour whose channels run from 0 to 1.
struct Rgba {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
};

/// What an emitter's particles look like and how they move. A `.plist` file holds these fields under the same names:
/// numbers as <real> or <integer>, flags as <true/> or <false/>, the texture as a <string>, and a point or a colour as
/// an <array> of two or four numbers. A key that is left out keeps its default.
///
/// Each particle draws its own value from the range `value ± variance`, and goes evenly from its start to its end
/// values. Lengths are design points in the emitter's own space, times are seconds.
struct EmitterSettings {
    static constexpr float kForever = -1;
    static constexpr float kSameAsStart = -1;

    std::string texture;
    bool additive = false;

    int totalParticles = 50; ///< The most that live at once.
    float emissionRate = 50; ///< Per second.
    float duration = kForever;

    float life = 1;
    float lifeVariance = 0;

    Vec2 positionVariance;
    float angle = 90; ///< The direction of flight in degrees, counter-clockwise: 0 is right, 90 is up.
    float angleVariance = 0;
    float speed = 0;
    float speedVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0; ///< Away from the emitter.
    float radialAccelerationVariance = 0;

    float startSize = 16; ///< Particles are square.
    float startSizeVariance = 0;
    float endSize = kSameAsStart;
    float endSizeVariance = 0;

    float startSpin = 0; ///< The picture's rotation in degrees, clockwise.
    float startSpinVariance = 0;
    float endSpin = 0;
    float endSpinVariance = 0;

    Rgba startColor{1, 1, 1, 1};
    Rgba startColorVariance;
    Rgba endColor{1, 1, 1, 0};
    Rgba endColorVariance;
};

} // namespace ombrevale
