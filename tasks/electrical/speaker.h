#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The home theatre's speaker: three wires to mend, and nothing else.
class LVR_SpeakerRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_SpeakerRepair>(); }

    LVR_SpeakerRepair();
};

} // namespace ombrevale
