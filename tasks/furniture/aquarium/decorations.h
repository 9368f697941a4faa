#pragma once

#include "tasks/common/stage.h"

namespace ombrevale::aquarium {

/// They are hidden until they are dropped in.
[[nodiscard]] Sprites placeDecorations(Node& scene);

/// A tap on one decoration in the panel tosses it into the tank.
[[nodiscard]] StagePtr dropIn(const Sprites& decorations, int decoIndex);

} // namespace ombrevale::aquarium
