#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The television: its front is cleaned and its screen pieced together, then it turns round and its back is cleaned.
class LVR_TVRepairing : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_TVRepairing>(); }

    LVR_TVRepairing();

private:
    void workOnFront(Layer& front);
    void pieceScreenTogether(Sprites parts, const Sprites& places);
    void workOnBack(Layer& back);
};

} // namespace ombrevale
