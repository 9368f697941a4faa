#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// One of the two armchairs. The first is sponged and the second gets a new leg; then either is sewn in four places.
class LVR_ChairRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_ChairRepair>(); }

    LVR_ChairRepair();

private:
    void recordCompletion() override;

    const int chairIndex;
};

} // namespace ombrevale
