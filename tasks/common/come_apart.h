#pragma once

#include "tasks/common/stage.h"

namespace ombrevale {

struct FlyingPart {
    std::string_view picture;
    Vec2 from;
    Vec2 to;
};

/// The stage in which an object comes apart: copies of its parts leap up, fly down to the panel and are gone. The input
/// is locked meanwhile.
[[nodiscard]] StagePtr comeApart(TaskScene& task, std::vector<FlyingPart> parts);

} // namespace ombrevale
