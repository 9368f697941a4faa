#pragma once

#include "tasks/common/stage.h"

namespace ombrevale::aquarium {

[[nodiscard]] Sprites placeRubbish(Node& scene);

/// Brought to a bit of rubbish, the picker takes it to the dustbin by itself, and goes back to the panel for the next.
[[nodiscard]] StagePtr pickOut(Sprites rubbishBits);

} // namespace ombrevale::aquarium
