/*
 * Shows an object's front and back as two layers, with a scripted stage that swaps them. The
 * script runs as an action on the back layer, so stopping that layer's actions during a turn would
 * also lose the call that begins the next stage.
 */
#include "tasks/common/two_sides.h"

#include "tasks/common/task_scene.h"

namespace ombrevale {
namespace {

constexpr float kFading = 0.5f;
constexpr float kGrowing = 0.5f;

} // namespace

TwoSides::TwoSides(TaskScene& task) : frontLayer(task.add<Layer>()), backLayer(task.add<Layer>()), task_(task)
{
    frontLayer.setScale(0);
    frontLayer.run(scaleTo(kGrowing, 1, Ease::ExpoOut));
    backLayer.setScale(0);
}

StagePtr TwoSides::turnOver(Turn turn) const
{
    return scripted([sides = *this, turn](Callback done) {
        const auto fadeFront = [sides, turn] {
            for (const NodePtr& child : sides.frontLayer.children())
                child->run(fadeOut(kFading));
            if (turn.locksWhileFading)
                sides.task_.lockInput(kFading);
        };
        const auto growBack = [sides, turn] {
            sides.frontLayer.setScale(0);
            sides.backLayer.run(scaleTo(kGrowing, 1, turn.ease));
        };
        // With a pause of 1 and nextStageAfter of 0.5, the fade starts at 1, the back grows from
        // 1.5, and the next stage begins at 2, when the growth ends.
        sides.backLayer.run(sequence(delay(turn.pause), call(fadeFront), delay(kFading), call(growBack),
                                     delay(turn.nextStageAfter), call(std::move(done))));
    });
}

} // namespace ombrevale
