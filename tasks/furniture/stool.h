#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The stools: two cracked legs are hammered straight, and then the legs and the seat are put together again.
class LVR_StoolRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_StoolRepair>(); }

    LVR_StoolRepair();
};

} // namespace ombrevale
