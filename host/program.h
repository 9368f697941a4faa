#pragma once

#include "engine/geometry.h"

#include <filesystem>
#include <functional>
#include <string_view>

// What the game and the replay tool share as command-line programs.

namespace ombrevale {

/// Runs the program's body, and turns what it throws into one line on stderr and a non-zero exit status. The reason is
/// then handed to `alsoTell` too, if there is one, before the program ends.
[[nodiscard]] int runProgram(const std::function<int()>& body,
                             const std::function<void(std::string_view reason)>& alsoTell = {});

/// One line on stderr.
void printWarning(std::string_view warning);

/// What a message box says, as one line on stderr: a player without the box's fonts, or at a terminal, reads it there.
void printMessage(std::string_view title, std::string_view text);

/// Reads "768x1024". Throws a `std::runtime_error` for anything that is no sensible size of a screen.
[[nodiscard]] Size parseSize(std::string_view text);

/// `share/ombrevale` beside the folder that the program lies in. Throws a `std::runtime_error` if it holds no picture.
[[nodiscard]] std::filesystem::path findAssets();

} // namespace ombrevale
