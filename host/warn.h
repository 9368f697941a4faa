#pragma once

#include <functional>
#include <string_view>

namespace ombrevale {

/// Takes one line about something that went wrong and that the game goes on without.
using Warn = std::function<void(std::string_view)>;

} // namespace ombrevale
