#pragma once

#include "tasks/common/tool_panel.h"

namespace ombrevale {

/// The way the needle takes along one tear.
struct StitchPath {
    float startRotation;
    Vec2 startPoint;
    Vec2 jiggle;
    Vec2 endPoint;
    float parkAngle;
    Vec2 parkPoint;
    Vec2 needleOffset; ///< The pull that draws the thread tight.
};

struct Seam {
    Sprite* stitch; ///< Transparent until it is sewn.
    std::string_view finishedPicture;
    StitchPath path;
    /// What the needle is aimed at; it vanishes under the finished stitch. Without one the stitch itself is the target.
    Sprite* crack = nullptr;
};

struct TearPictures {
    std::string_view open;
    std::string_view tacked; ///< The loose thread, which lies over the open tear.
    std::string_view sewn;
};

/// A row of a layout table.
struct Tear {
    TearPictures pictures;
    Vec2 position;
    StitchPath path; ///< In the needle's space, whatever the tear lies on.
    bool mirrored = false;
};

[[nodiscard]] std::vector<Seam> placeTears(Node& cloth, std::span<const Tear> table);

/// Leaves the cloth as good as new.
void fadeStitches(std::span<const Seam> seams);

struct SewStyle {
    Aim aim = Aim::Picture;
    /// Otherwise it is carried at the angle at which it was last parked.
    bool straightWhenTaken = false;
    /// After the last pull it leaves to the right, and not for the panel.
    bool leavesAtTheEnd = false;
};

/// The job of a needle. Dropped on a tear it sews by itself and parks; a tap on it pulls the thread tight, and it goes
/// back to the panel for the next tear. The tears may be sewn in any order.
[[nodiscard]] JobPtr sew(std::vector<Seam> seams, SewStyle style = {});

} // namespace ombrevale
