#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The centre table: a stain is washed off, a crack is filled, plastered and painted, and a new leg is fitted.
class LVR_SofaTableRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_SofaTableRepair>(); }

    LVR_SofaTableRepair();
};

} // namespace ombrevale
