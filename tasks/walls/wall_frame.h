#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The mirror on the wall: set straight, stripped to its backboard, wiped, and given new glass and a new frame.
class LVR_FrameRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_FrameRepair>(); }

    LVR_FrameRepair();
};

} // namespace ombrevale
