#pragma once

#include "engine/layer.h"

namespace ombrevale {

/// The router's table: a new scene for the index, or null when it has none.
[[nodiscard]] ScenePtr sceneFor(int sceneIndex);

} // namespace ombrevale
