/*
 * Brings a room's sprites in line with the store, in four passes: cleaning, tidying, repairs and
 * fallen things. Each pass asks the store what is done and sets states, pictures and positions
 * directly, leaving alone what is not done yet.
 */
#include "hub/restore.h"

#include "hub/fallen_things.h"
#include "shell/state.h"

namespace ombrevale {
namespace {

void restoreCleaning(Room& room)
{
    for (const auto& [kind, stains] : room.mess)
        if (isCleared(kind))
            for (const Stain& stain : stains)
                stain.dirt->set(State::Finished);

    if (isCleared(Mess::CurtainDirt))
        room.curtainSprite->set(State::Available);
    // The window waits for two kinds: with the grease gone but its own dirt still there, it is not
    // made available.
    if (isCleared(Mess::Grease) && isCleared(Mess::WindowDirt))
        room.windowSprite->set(State::Available);
}

void restoreTidying(Room& room)
{
    const GameHandler& progress = GameHandler::get();
    if (progress.getUserDefaultSmallFrame() != 0)
        for (Sprite* frame : room.smallFrames)
            frame->setRotation(0);

    const bool doorsShut = progress.getUserDefaultTVDoor() != 0;
    // Shut doors take precedence. Open ones get their rings only after both the smears and the
    // cobwebs are gone, door 0 the first door ring and door 1 the next.
    for (int door = 0; door < std::ssize(room.tvTableDoors); ++door) {
        if (doorsShut)
            room.shutDoor(door);
        else if (isCleared(Mess::Smears) && isCleared(Mess::Cobwebs))
            room.offer(*room.tvTableDoors[door], Room::kFirstDoorRing + door);
    }
    if (doorsShut)
        room.tvTableDecorButton->set(State::Available);

    if (progress.getUserDefaultchimniPartSet()) {
        room.roomObjects[kChimney]->set(State::Available);
        room.fireplace.putTilesAway();
    }
}

void restoreRepairs(Room& room)
{
    for (int object = 0; object < kObjectCount; ++object)
        if (isRepaired(kObjects[object]))
            room.showRepaired(object);

    // Coming back, the player finds the pair of chairs drawn up to the stools.
    if (isSlotDone(kChairTask)) {
        // This must follow the loop, because showRepaired() has just put the chairs back at x
        // 34.46 and 724.99, their neglected places.
        room.roomObjects[kLeftChair]->setPosition({64.51f, 284.48f});
        room.roomObjects[kRightChair]->setPosition({687.1f, 284.48f});
    }
}

void restoreFallenThings(Room& room)
{
    for (const FallenThing& thing : kFallenThings) {
        Sprite& sprite = *room.roomObjects[thing.object];
        if (thing.isPutBack()) {
            // One that is still on its way lands by itself, with its sparkle.
            if (sprite.runsAction())
                continue;
            // showRepaired() does not change the rotation, so the thing would stay tilted without
            // this.
            sprite.setRotation(thing.upright);
            room.showRepaired(thing.object);
        } else if (isSlotDone(thing.furnitureTask)) {
            // Until its furniture is done, a fallen thing gets no ring and stays as it was placed.
            room.offer(sprite, thing.ring);
        }
    }
}

} // namespace

void restoreProgress(Room& room)
{
    restoreCleaning(room);
    restoreTidying(room);
    restoreRepairs(room);
    restoreFallenThings(room);
}

} // namespace ombrevale
