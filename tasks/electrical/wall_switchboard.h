#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The big switchboard on the wall: four rounds of cleaning and nothing to mend.
class LVR_BigSwitchBordRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_BigSwitchBordRepair>(); }

    LVR_BigSwitchBordRepair();
};

} // namespace ombrevale
