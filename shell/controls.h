#pragma once

#include "engine/layer.h"

// What scenes and popups share in taking the player's input.

namespace ombrevale {

/// Most scenes and popups ignore the player for this long after they are built.
inline constexpr float kInputOpensAfter = 2;

/// Whether the touch lies on the node.
[[nodiscard]] bool touches(const Touch& touch, const Node& node);

/// Presses the button if the touch lies on it and `lock` is available: it clicks, makes `lock` busy so that no second
/// press counts, dips, and then acts. Buttons that exclude one another share a lock. True if it was pressed.
bool pressButton(const Touch& touch, Node& button, Node& lock, Callback act);

/// For a button that is its own lock.
bool pressButton(const Touch& touch, Node& button, Callback act);

/// Makes the node busy; it is available again a second later.
void lockForASecond(Node& node);

/// A black layer, large enough to cover what the phone squeeze uncovers.
ColorLayer& addDimLayer(Node& parent, std::uint8_t opacity, int z = 0);

} // namespace ombrevale
