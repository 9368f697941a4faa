#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The television's switchboard, which is on fire. It is put out and wiped, its two burnt modules are unscrewed, the
/// wires behind them are mended, and new modules are screwed on.
class LVR_SwitchBoardRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_SwitchBoardRepair>(); }

    LVR_SwitchBoardRepair();

private:
    void rewire(Sprite& boardWire);
};

} // namespace ombrevale
