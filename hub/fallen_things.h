#pragma once

#include "hub/room.h"
#include "shell/game_handler.h"

namespace ombrevale {

/// An object that has fallen off a piece of furniture. Once that is repaired, a tap puts it back.
struct FallenThing {
    int object;
    int furnitureTask;
    float upright; ///< Its rotation when it stands.
    int ring;
    int (GameHandler::*stored)() const;
    void (GameHandler::*store)();

    [[nodiscard]] bool isPutBack() const { return (GameHandler::get().*stored)() != 0; }
    void recordPutBack() const { (GameHandler::get().*store)(); }
};

inline constexpr FallenThing kFallenThings[] = {
    {kTableLamp, kCentreTableTask, 90, Room::kTableLampRing, &GameHandler::getUserDefaultTableLampValue,
     &GameHandler::setUserDefaultTableLampValue},
    {kFlowerPot, kStoolTask, 0, Room::kFlowerPotRing, &GameHandler::getUserDefaultFlowerPotValue,
     &GameHandler::setUserDefaultFlowerPotValue},
};

} // namespace ombrevale
