#pragma once

#include "tests/support/room_player.h"

#include <functional>

namespace ombrevale::testing {

/// Plays one game, from its launch. Then the player must be able to get back to the room and finish it, no commit but a
/// reset may have undone a job, and no sound, picture or scene may be left over. If anything fails, even by a crash, it
/// prints the game's replay script.
void tryToBreak(const GameSetup& setup, const std::function<void(RoomPlayer&)>& mischief);

/// The rounds that a seeded test plays: 0 to `usually` - 1. For a longer hunt set OMBREVALE_ROUNDS to a multiplier, and
/// OMBREVALE_FIRST_ROUND to begin elsewhere or to go straight to a round that failed. It stops at the first failure.
void forEachRound(int usually, const std::function<void(std::uint32_t round)>& play);

/// Whether the key stands for something that the player has achieved.
[[nodiscard]] bool isProgress(std::string_view key);
[[nodiscard]] std::set<std::string> jobsDoneIn(const Saved& saved);

} // namespace ombrevale::testing
