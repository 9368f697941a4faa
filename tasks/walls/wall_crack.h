#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The crack that `whichWallCrackRepair` names is filled, plastered and painted over.
class LVR_WallCrackRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_WallCrackRepair>(); }

    LVR_WallCrackRepair();

private:
    void recordCompletion() override;
};

} // namespace ombrevale
