#pragma once

#include "engine/engine.h"

#include <filesystem>
#include <functional>
#include <iosfwd>

namespace ombrevale {

/// What the lines of a script act on.
struct Stage {
    Engine& engine;
    std::function<void()> step;
    /// Tells whether the file was written.
    std::function<bool(const std::filesystem::path&)> saveScreen;
    std::ostream& output;
};

/// Plays each line as soon as it is read, until the script or the game ends. Throws a `std::runtime_error` that names
/// the number of a bad line.
void playScript(std::istream& script, const Stage& stage);

} // namespace ombrevale
