#pragma once

#include "engine/geometry.h"

#include <filesystem>
#include <optional>

namespace ombrevale {

struct Options {
    Size surface; ///< The screen that the game believes it is on. The window has its shape, at any size.
    bool fullscreen = false;
    std::filesystem::path dataFolder;
    bool offline = false;
};

/// Nothing if the help or the version was asked for, and printed. Throws a `std::runtime_error` for a bad option.
[[nodiscard]] std::optional<Options> parseOptions(int argc, const char* const* argv);

} // namespace ombrevale
