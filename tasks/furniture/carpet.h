#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The carpet: mopped, sponged and sewn.
class LVR_CarpetClean : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_CarpetClean>(); }

    LVR_CarpetClean();

private:
    Emitter* rubParticle = nullptr;
};

} // namespace ombrevale
