#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The telephone: cleaned, and then its cradle, handset and cord are thrown away and replaced.
class LVR_TelephoneRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_TelephoneRepair>(); }

    LVR_TelephoneRepair();
};

} // namespace ombrevale
