/*
 * Sorts out what a tap in the room meant and carries it through. Decorate badges are tried first,
 * then fallen things, then the clean buttons, and the first match takes the tap. An unrepaired
 * object leads to its task scene and, on return, to backFromTask(); results and decoration go to
 * the hub through exits_.
 */
#include "hub/task_road.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "hub/fallen_things.h"
#include "hub/looks.h"
#include "shell/controls.h"
#include "shell/router.h"
#include "shell/sounds.h"
#include "shell/state.h"

namespace ombrevale {

void TaskRoad::onTap(const Touch& touch)
{
    if (tapSurfaceBadge(touch) || tapFallenThing(touch))
        return;
    // Counts down, so where two buttons overlap the object with the higher index gets the tap.
    for (int object = kObjectCount - 1; object >= 0; --object)
        if (touches(touch, *at.room.cleanButtons[object]) && at.room.roomObjects[object]->is(State::Available))
            return tapObject(object);
}

bool TaskRoad::tapSurfaceBadge(const Touch& touch)
{
    // The gate is the sprite whose state decides whether the badge works. Curtain and window open
    // theirs; the television table's badge is its own gate.
    const auto tap = [&](const Sprite* badge, const Sprite* gate, int category) {
        if (!touches(touch, *badge) || !gate->is(State::Available))
            return false;
        TapButton();
        exits_.decorate(category);
        return true;
    };
    const Room& room = at.room;
    return tap(room.curtainDecorButton, room.curtainSprite, kCurtainLooks) ||
           tap(room.windowDecorButton, room.windowSprite, kWindowLooks) ||
           tap(room.tvTableDecorButton, room.tvTableDecorButton, kTelevisionTableLooks);
}

bool TaskRoad::tapFallenThing(const Touch& touch)
{
    constexpr float kFlight = 0.5f;
    for (const FallenThing& thing : kFallenThings) {
        Sprite& sprite = *at.room.roomObjects[thing.object];
        const bool touched = touches(touch, sprite) || at.room.ringHolds(thing.ring, touch);
        if (!touched || !sprite.is(State::Available) || thing.isPutBack())
            continue;
        TapItem();
        // Stored before the flight begins, so the check below already counts this thing, and
        // leaving in mid-flight does not undo it.
        thing.recordPutBack();
        at.room.hideRing(thing.ring);
        sprite.set(State::Busy);
        const auto land = [this, &sprite] {
            sparkleAt(sprite);
            exits_.thingPutBack();
        };
        // Read without a check: an object listed in kFallenThings must have a restored place.
        const Vec2 home = *kObjects[thing.object].restoredAt;
        sprite.run(sequence(together(rotateTo(kFlight, thing.upright), moveTo(kFlight, home)), call(land)));
        // No panel may open beneath the reset popup that is about to come.
        if (GameHandler::get().isAllToolDone())
            at.lockBriefly();
        return true;
    }
    return false;
}

void TaskRoad::tapObject(int object)
{
    const RoomObject& row = kObjects[object];
    chooseInstance(row);
    logLine("i={},whichVal={}", object, *row.task);
    TapItem();
    // A repaired object skips its task. Its category is read unchecked, so one without a category
    // must not stay Available once repaired.
    if (isRepaired(row))
        return exits_.decorate(*row.category);

    // The hub's time stands still beneath the task, so the second delay runs out only when the player is back.
    at.inputLock.run(sequence(delay(0.5f),
                              call([task = *row.task] { engine().pushScene(LoadingScreen::createScene(task, false)); }),
                              delay(0.1f), call([this, object] { backFromTask(object); })));
}

void TaskRoad::backFromTask(int object)
{
    const RoomObject& row = kObjects[object];
    // The player may come back with the task unfinished; then there is no result to show and the
    // object stays as it was.
    if (!isRepaired(row))
        return;
    exits_.showResult(object);
    // One chair or chandelier is done, and others of its kind are not.
    if (!isSlotDone(*row.task))
        TapItem();
    if (row.category)
        exits_.decorate(*row.category);
}

} // namespace ombrevale
