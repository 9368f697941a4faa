#pragma once

#include "hub/workplace.h"

namespace ombrevale {

/// What a tap in the room leads to: an object's task and afterwards its result, a fallen thing put back, or the
/// decoration of something that is already restored.
class TaskRoad {
public:
    /// What it asks of the hub.
    struct Exits {
        std::function<void(int object)> showResult;
        std::function<void(int category)> decorate;
        Callback thingPutBack;
    };

    TaskRoad(Workplace workplace, Exits exits) : at(workplace), exits_(std::move(exits)) {}
    TaskRoad(const TaskRoad&) = delete;
    TaskRoad& operator=(const TaskRoad&) = delete;

    void onTap(const Touch& touch);

private:
    bool tapSurfaceBadge(const Touch& touch);
    bool tapFallenThing(const Touch& touch);
    void tapObject(int object);
    void backFromTask(int object);

    const Workplace at;
    Exits exits_;
};

} // namespace ombrevale
