/*
 * Runs a program's body under one handler that turns exceptions into an exit status. The helpers
 * print a line to stderr or throw a runtime_error, which that handler reports if they are called
 * inside the body.
 */
#include "host/program.h"

#include "host/parse_number.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <stdexcept>

namespace ombrevale {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 4320;

/// Lines are broken where they read best in a dialog.
std::string oneLine(std::string_view text)
{
    std::string line(text);
    std::ranges::replace(line, '\n', ' ');
    return line;
}

} // namespace

int runProgram(const std::function<int()>& body, const std::function<void(std::string_view reason)>& alsoTell)
{
    try {
        return body();
    } catch (const std::exception& error) {
        std::cerr << fmt::format("{}: {}\n", program_invocation_short_name, error.what()) << std::flush;
        if (alsoTell)
            alsoTell(error.what());
        return EXIT_FAILURE;
    }
}

void printWarning(std::string_view warning)
{
    std::cerr << fmt::format("{}: warning: {}\n", program_invocation_short_name, oneLine(warning));
}

void printMessage(std::string_view title, std::string_view text)
{
    // A title that closes a sentence takes no colon: "Saved." stays as it is, "Error" becomes
    // "Error:". The test for an empty title comes first, as back() needs a character.
    const bool ends = !title.empty() && std::string_view(".!?").find(title.back()) != std::string_view::npos;
    std::cerr << fmt::format("{}: {}{} {}\n", program_invocation_short_name, title, ends ? "" : ":", oneLine(text));
}

Size parseSize(std::string_view text)
{
    // "768x1024x2" leaves "1024x2" as its height, which is no whole number, and so ends at the
    // throw, as does "100x200" with its short side.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseNumber(text.substr(0, cross), kShortestSide, kLongestSide);
        const auto height = parseNumber(text.substr(cross + 1), kShortestSide, kLongestSide);
        if (width && height)
            return {static_cast<float>(*width), static_cast<float>(*height)};
    }
    throw std::runtime_error(fmt::format("--size takes WxH with sides from {} to {}, such as 768x1024, not \"{}\"",
                                         kShortestSide, kLongestSide, text));
}

std::filesystem::path findAssets()
{
    namespace fs = std::filesystem;
    // Beside the program's folder: /usr/bin/game gives /usr/share/ombrevale.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/ombrevale";
    // A folder that cannot be opened gives an empty loop, and so the same error as one without
    // pictures.
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unreadable))
        if (entry.path().extension() == ".png")
            return folder;
    throw std::runtime_error(fmt::format("the game's assets are not in {}", folder.string()));
}

} // namespace ombrevale
