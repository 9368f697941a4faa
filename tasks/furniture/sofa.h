#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The sofa: sponged, sewn in six places and stood on two new legs.
class LVR_SofaRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_SofaRepair>(); }

    LVR_SofaRepair();
};

} // namespace ombrevale
