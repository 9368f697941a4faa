#pragma once

#include "host/desktop/options.h"

#include <string_view>

namespace ombrevale {

/// Why the game cannot go on, for a player who started it from the desktop and has no terminal to read: in the game's
/// own dialog, as a damaged saved game is told of, or in the system's message box if the assets that the dialog is
/// drawn with are not there. It returns once that is closed, and at once if there is no display to show it on.
void showRefusal(const Options& options, std::string_view reason);

} // namespace ombrevale
