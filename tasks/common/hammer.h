#pragma once

#include "tasks/common/tool_panel.h"

namespace ombrevale {

/// Something bent, which three blows put right.
struct Dent {
    Vec2 point; ///< Where the ring shows and the blows fall.
    /// What the hammer must reach; without one, the ring.
    const Node* area = nullptr;
    Vec2 sparkle = point;
    Callback onBlow = {};
    Callback onStraight = {};
};

struct HammerStyle {
    /// Otherwise the player chooses.
    bool inTurn = false;
    bool sparks = true;
    /// How far the hammer rises after each blow, to follow what it straightens.
    float lift = 0;
    Callback onTake = {};
};

/// The job of a hammer. Brought to a dent it strikes by itself, and goes back to the panel for the next one.
[[nodiscard]] JobPtr hammer(std::vector<Dent> dents, HammerStyle style = {});

} // namespace ombrevale
