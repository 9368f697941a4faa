#pragma once

#include "shell/cleaning.h"

#include <map>

namespace ombrevale {

/// The kinds of dirt and litter in the room. Each one's number is its done slot.
enum class Mess {
    Cobwebs = 21,
    CurtainDirt,
    FloorDirt,
    Puddles,
    CeilingDust,
    Smears,
    Grease,
    WindowDirt,
    WindowMarks,
    Litter,
};

/// Strews all of it over the room. Only the grease and the window marks have foam.
[[nodiscard]] std::map<Mess, Stains> placeMess(Node& room);

[[nodiscard]] bool isCleared(Mess mess);
void recordCleared(Mess mess);

} // namespace ombrevale
