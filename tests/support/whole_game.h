#pragma once

#include "tests/support/room_player.h"

namespace ombrevale::testing {

/// From a room that takes input, by touch alone: the chores, every task in an order drawn from the seed, the table lamp
/// and the flower pot, a look unlocked and put on, and the reset. It ends when the fresh room takes input, so it can be
/// called again. Throws `Stuck` if the game does not follow.
void playWholeGame(RoomPlayer& player, std::uint32_t orderSeed);

} // namespace ombrevale::testing
