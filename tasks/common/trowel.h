#pragma once

#include "tasks/common/tool_panel.h"

namespace ombrevale {

struct Bowl {
    std::string_view picture;
    std::string_view loadedTrowel;
    /// What must meet the arrow over the bowl, from the finger.
    Rect dipReach{-50, 80, 60, 60};
    bool praisesDip = false;
};

/// Where the trowel lies in the panel, beside its bowl.
inline constexpr Vec2 kTrowelSlot{521.22f, 148.92f};

/// The job of a trowel: a bowl comes in with it, and it must be dipped there, once, before it does `work`.
[[nodiscard]] JobPtr dipThen(const Bowl& bowl, JobPtr work);

} // namespace ombrevale
