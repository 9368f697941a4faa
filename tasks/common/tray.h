#pragma once

#include "tasks/common/carry.h"

namespace ombrevale {

/// The tray that slides onto the worktop for old parts. One tray serves all the stages of a task: this is a handle to
/// it, and may be copied.
class Tray {
public:
    static constexpr Vec2 kHome{603.14f, 158.13f};

    explicit Tray(Node& parent);

    void enter(Ease ease = Ease::Linear) const;
    void leave(Callback gone) const;

    Sprite& sprite;
};

/// For a part in the tray: a hop to some place on its floor.
[[nodiscard]] Action tumbleInTray();

struct TrayStyle {
    /// Parts always fly home with the sound of a tool.
    Handling handling = {};
    Ease entry = Ease::Linear;
    /// Settles a part that has become the tray's child, at its centre. Told the part and its index.
    std::function<void(Sprite&, int)> land = {};
    /// Otherwise the rings come back only with a part that was let go of.
    bool ringsAfterLanding = true;
};

/// The stage in which the tray comes, the player drags every old part into it, and the tray takes them away.
[[nodiscard]] StagePtr collectIn(Tray tray, Sprites oldParts, TrayStyle style);

} // namespace ombrevale
