#pragma once

#include "tasks/common/stage.h"

namespace ombrevale {

struct Turn {
    /// Before the front starts to fade.
    float pause = 0;
    bool locksWhileFading = false;
    /// How the back grows in.
    Ease ease = Ease::Linear;
    /// From the moment the back starts to grow until the next stage begins.
    float nextStageAfter = 0;
};

/// The two layers of an object that is worked on from the front and then from the back. The front grows in as the task
/// opens; the back waits at scale 0.
class TwoSides {
public:
    explicit TwoSides(TaskScene& task);

    /// The stage between the two sides: the front fades away and the back grows in.
    [[nodiscard]] StagePtr turnOver(Turn turn) const;

    Layer& frontLayer;
    Layer& backLayer;

private:
    TaskScene& task_;
};

} // namespace ombrevale
