#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The standing lamp: two joints are hammered straight, and then it is put together from its four parts.
class LVR_StandLampRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_StandLampRepair>(); }

    LVR_StandLampRepair();
};

} // namespace ombrevale
