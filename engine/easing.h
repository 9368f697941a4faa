#pragma once

namespace ombrevale {

enum class Ease {
    Linear,
    ExpoIn,
    ExpoOut,
    BackIn,     ///< Draws back a little before it sets off.
    BackOut,    ///< Overshoots a little.
    ElasticIn,  ///< With a period of 0.3.
    ElasticOut, ///< With a period of 0.3.
};

/// How far along a motion is at the fraction `t` of its time: exactly 0 at 0 and exactly 1 at 1.
[[nodiscard]] float eased(Ease ease, float t);

} // namespace ombrevale
