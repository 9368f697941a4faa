#pragma once

#include "tasks/common/task_scene.h"

namespace ombrevale {

/// The chandelier that `whichJummarRepair` names: cleaned, hammered straight if it is bent, and given a new shade for
/// each cracked one. The job is done when all four chandeliers are.
class LVR_JummarRepair : public TaskScene {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LVR_JummarRepair>(); }

    LVR_JummarRepair();

private:
    void addHammering(Sprite& bent, float turnPerBlow, Vec2 ringOffset);
    void addShadeChange(const Sprites& cracked, float ringScale);
    void recordCompletion() override;

    const int chandelierIndex;
};

} // namespace ombrevale
