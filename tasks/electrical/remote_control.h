#pragma once

#include "shell/cleaning.h"
#include "tasks/common/task_scene.h"
#include "tasks/common/tray.h"

namespace ombrevale {

/// The remote control: its front is cleaned and given fourteen new keys, then it turns over and its back is cleaned and
/// given two new batteries.
class LVR_RemoteRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_RemoteRepair>(); }

    LVR_RemoteRepair();

private:
    void workOnFront(Layer& front, Tray tray);
    void workOnBack(Layer& back, Tray tray);
    void clean(Layer& side, std::span<const StainPlacement> stains, std::span<const Placement> dust);
    void fitNewParts(const Sprites& parts, const Sprites& places);
};

} // namespace ombrevale
