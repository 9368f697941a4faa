#pragma once

#include "tasks/common/carry.h"
#include "tasks/common/tool_panel.h"

// A new part's place is a second sprite of that part, standing where it belongs. It shows the way while the part is
// carried, and becomes the part when that arrives.

namespace ombrevale {

enum class Marking {
    Blinking,   ///< Hidden; it blinks while its part is carried.
    Silhouette, ///< Black; it blinks in colour while its part is carried.
    None,       ///< Hidden until its part arrives.
};

struct Blink {
    std::uint8_t low = 100;
    std::uint8_t high = 200;
};

enum class Praise { Each, AllButLast, Last, None };

struct FitStyle {
    Marking marking = Marking::Blinking;
    Blink blink = {};
    /// Tints an open place while it blinks, so that it is not taken for the part itself; a filled place shows its own
    /// colours.
    Color blinkColor = kWhite;
    /// What the place does when its part has arrived.
    std::optional<Action> settle = {};
    /// The stage ends only when the last place has settled.
    bool waitsToSettle = false;
    Praise praise = Praise::Each;
    /// Told the place's index.
    std::function<void(int)> onFit = {};

    // Only for parts from the panel.

    /// Otherwise the player chooses among the places.
    bool inTurn = false;
    Aim aim = Aim::Picture;
    /// Places that are aimed at by their rings always have them.
    bool rings = false;
    Vec2 ringOffset = {};
    Callback onTake = {};
    Callback onRelease = {};
};

/// A way to settle: from this scale to the picture's own.
[[nodiscard]] Action popFrom(float scale, Ease ease = Ease::Linear);

/// The job of a new part from the panel. The one item serves all the places, one at a time.
[[nodiscard]] JobPtr fit(Sprites places, FitStyle style = {});

/// The stage in which parts that lie about are dragged, in any order, each to the place with its own index.
[[nodiscard]] StagePtr putInPlace(Sprites parts, Sprites places, Handling handling, FitStyle style);

} // namespace ombrevale
