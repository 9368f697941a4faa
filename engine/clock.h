#pragma once

#include <chrono>

namespace ombrevale {

/// Game time advances in fixed steps.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// How many steps something takes that lasts at least `seconds`.
[[nodiscard]] constexpr int stepsIn(float seconds)
{
    // The allowance keeps 0.1f, which is a hair more than a tenth, at six steps.
    return seconds <= 0 ? 0 : static_cast<int>(seconds * kStepsPerSecond + 0.99f);
}

/// Tells a frame loop how many steps the real time that has passed is worth.
class StepClock {
public:
    using Duration = std::chrono::nanoseconds;
    static constexpr Duration kStep = Duration(std::chrono::seconds(1)) / kStepsPerSecond;

    /// After a stall the rest of the time is dropped, so that the game does not race to catch up.
    static constexpr int kMostStepsAtOnce = 4;

    [[nodiscard]] constexpr int stepsDue(Duration elapsed)
    {
        owed_ += elapsed;
        const auto steps = owed_ / kStep;
        owed_ %= kStep;
        return steps > kMostStepsAtOnce ? kMostStepsAtOnce : static_cast<int>(steps);
    }

    [[nodiscard]] constexpr Duration untilNextStep() const { return kStep - owed_; }

private:
    // Half a step in hand, so that a display at the same rate gets one step per frame despite its jitter.
    Duration owed_ = kStep / 2;
};

} // namespace ombrevale
