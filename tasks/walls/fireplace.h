#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The fireplace: two cracks are mended, logs are laid and lit, and a guard is set before the fire.
class LVR_ChimniRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_ChimniRepair>(); }

    LVR_ChimniRepair();
};

} // namespace ombrevale
