/*
 * Mends the three wires of the wire panel by dragging one loose end of each onto its other end,
 * with the ends kept as offsets from wherever the panel is drawn.
 */
#pragma once

#include "tests/support/player.h"

namespace ombrevale::testing {

inline constexpr std::string_view kWirePanel = "LVR_Sp_WirePopup";

/// Where the bare copper is drawn, from the panel's centre.
struct LooseEnds {
    Vec2 first;
    Vec2 second;
};

inline constexpr LooseEnds kRedWire{{-64, 18}, {68, -117}};
inline constexpr LooseEnds kBlueWire{{-50, -24}, {78, -21}};
inline constexpr LooseEnds kYellowWire{{27, -18}, {39, 117}};

inline void joinEnds(Player& player, Vec2 from, Vec2 to)
{
    const Vec2 panel = player.where(kWirePanel);
    player.take(panel + from);
    player.bringTo(panel + to, {});
}

inline void mendTheWires(Player& player)
{
    player.waitFor(kWirePanel);
    player.game.wait(1);
    player.game.snapshot();
    joinEnds(player, kBlueWire.first, kBlueWire.second);
    // Red is dragged from its second end to its first, unlike the other two, so a playthrough
    // covers both directions.
    joinEnds(player, kRedWire.second, kRedWire.first);
    joinEnds(player, kYellowWire.first, kYellowWire.second);
    player.game.snapshot();
}

} // namespace ombrevale::testing
