#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The aquarium, the longest task. The glass is cleaned and the fish wait in a pot while the tank is drained, cleared
/// and filled again; then they come home and get their decorations.
class LVR_AquariamClean : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_AquariamClean>(); }

    LVR_AquariamClean();
};

} // namespace ombrevale
