#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The wall clock: cleaned, rid of its glass and hands, and put together again, numbers first. Then it runs.
class LVR_ClockRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_ClockRepair>(); }

    LVR_ClockRepair();

private:
    void addNumbering(const Sprites& numbers, const Sprites& numberHints);
};

} // namespace ombrevale
