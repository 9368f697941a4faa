#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The aquarium's table: a crack is filled with cement and painted over.
class LVR_AquaTableRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_AquaTableRepair>(); }

    LVR_AquaTableRepair();
};

} // namespace ombrevale
