#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The ceiling fan: its two broken blades are thrown away, its body is cleaned, and it gets three new blades.
class LVR_FanClean : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_FanClean>(); }

    LVR_FanClean();
};

} // namespace ombrevale
