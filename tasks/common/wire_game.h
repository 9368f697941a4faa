#pragma once

#include "tasks/common/stage.h"

namespace ombrevale {

struct WireStyle {
    /// How far above the design centre the panel hangs.
    float lift = 0;
    /// Otherwise the panel stays open behind whatever comes next.
    bool closes = true;
    /// The last wire is whole.
    Callback onMended = {};
};

/// The stage in which a panel with three broken wires opens. The player drags a spark from either loose end of a wire
/// to its other end, and that mends it.
[[nodiscard]] StagePtr mendWires(WireStyle style);

} // namespace ombrevale
