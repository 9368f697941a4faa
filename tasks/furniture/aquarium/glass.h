#pragma once

#include "tasks/common/stage.h"

namespace ombrevale::aquarium {

/// The dirt on the outside of the tank.
struct Grime {
    Sprites spongeDirts;
    Sprites brushDirts;
    Sprite& scrubDirt;
};

[[nodiscard]] Grime placeGrime(Node& scene);

[[nodiscard]] StagePtr scrubGlass(const Grime& grime);
[[nodiscard]] StagePtr spongeGlass(const Grime& grime);
[[nodiscard]] StagePtr brushTrim(const Grime& grime);

} // namespace ombrevale::aquarium
