#pragma once

#include "shell/game_handler.h"
#include "tests/support/room_player.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {

/// A game with this progress, at the moment when its room first takes input.
struct InRoom {
    explicit InRoom(const Saved& saved = {}, Size view = kTablet, Player::Manner manner = Player::Manner::Careful)
        : game({.view = view, .saved = saved}), player(game, manner)
    {
        player.enterRoom();
    }

    [[nodiscard]] bool stored(std::string_view key) const
    {
        const auto entry = game.store.saved.find(key);
        return entry != game.store.saved.end() && entry->second != Store::Value(std::int64_t{0});
    }

    [[nodiscard]] static int stage() { return GameHandler::get().getToolComplted(); }

    void finishStage()
    {
        player.playChores([before = stage()] { return stage() != before; });
    }

    /// One press and release, whether or not anything answers.
    void poke(Vec2 point)
    {
        player.press(point);
        player.lift();
    }

    /// Opens the job's task, has `store` stand in for playing it, and comes back.
    void visit(const Job& job, const Callback& store)
    {
        poke(player.bringIntoView(job.button));
        player.waitForScene("LoadingScreen");
        store();
        game.engine.popScene();
        game.wait(0.2f);
    }

    Game game;
    RoomPlayer player;
};

} // namespace ombrevale::testing
