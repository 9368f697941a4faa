#pragma once

#include "tasks/common/tool_panel.h"
#include "tasks/furniture/aquarium/fish.h"

namespace ombrevale::aquarium {

/// The net is brought to the arrow over the tank, and sinks in.
[[nodiscard]] std::unique_ptr<ToolPanel> lowerNet(const Fish& fish);
/// The sunken net is swept from side to side until it holds every fish, and then empties itself into the pot.
[[nodiscard]] StagePtr catchFish(Sprite& net, const Fish& fish);
/// The net is brought to the arrow over the pot, and ferries the fish home.
[[nodiscard]] StagePtr bringBack(const Fish& fish);

} // namespace ombrevale::aquarium
