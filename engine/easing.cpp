/*
 * Turns a fraction of time into progress, with one curve per ease; each Out curve is its In curve
 * run backwards and upside down, 1 - f(1 - t).
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace ombrevale {
namespace {

float expoIn(float t)
{
    return std::exp2(10 * (t - 1));
}

float backIn(float t)
{
    constexpr float kTenPercentOver = 1.70158f;
    // Negative until t reaches about 0.63: at 0.5 it is 0.25 * (1.351 - 1.702), about -0.088.
    return t * t * ((kTenPercentOver + 1) * t - kTenPercentOver);
}

float elasticIn(float t)
{
    constexpr float kPeriod = 0.3f;
    return expoIn(t) * std::cos((t - 1) * 2 * std::numbers::pi_v<float> / kPeriod);
}

} // namespace

float eased(Ease ease, float t)
{
    // The ends are answered here because the curves can miss them: expoIn(0) is 2^-10, not 0.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::ExpoIn:
        return expoIn(t);
    case Ease::ExpoOut:
        return 1 - expoIn(1 - t);
    case Ease::BackIn:
        return backIn(t);
    case Ease::BackOut:
        return 1 - backIn(1 - t);
    case Ease::ElasticIn:
        return elasticIn(t);
    case Ease::ElasticOut:
        return 1 - elasticIn(1 - t);
    }
    return t;
}

} // namespace ombrevale
