#pragma once

#include "engine/progress_bar.h"
#include "tasks/common/stage.h"

namespace ombrevale::aquarium {

struct Water {
    Sprite& pipe; ///< Transparent except while water runs.
    ProgressBar& dirty;
    ProgressBar& clean;
    Emitter& tankBubbleParticle;
};

[[nodiscard]] Water placeWater(Node& scene);

// A tap on the hose in the panel starts either.
[[nodiscard]] StagePtr drain(const Water& water);
[[nodiscard]] StagePtr refill(const Water& water);

} // namespace ombrevale::aquarium
