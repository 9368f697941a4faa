/*
 * Makes a scripted stage that launches a copy of every part at once and removes each after its
 * flight.
 */
#include "tasks/common/come_apart.h"

#include "tasks/common/task_scene.h"

namespace ombrevale {
namespace {

constexpr float kLeap = 0.5f;

} // namespace

StagePtr comeApart(TaskScene& task, std::vector<FlyingPart> parts)
{
    return scripted([&task, parts = std::move(parts)](Callback done) {
        for (const FlyingPart& part : parts)
            createSprite(task, part.picture, part.from)
                .run(sequence(together(scaleTo(kLeap, 1.5f), hop(kLeap, 100)),
                              together(scaleTo(kSlide, 0.5f), moveTo(kSlide, part.to)), removeSelf()));
        // The lock lasts as long as the flight, and `done` goes with it.
        task.lockInput(kLeap + kSlide, std::move(done));
    });
}

} // namespace ombrevale
