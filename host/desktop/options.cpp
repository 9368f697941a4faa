/*
 * Turns the command line into options, with the screen's shape checked and the data folder made
 * absolute. CLI11 writes straight into the variables bound to each option, and the size and the
 * folder are settled only after parsing has succeeded.
 */
#include "host/desktop/options.h"

#include "host/build_settings.h"
#include "host/program.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace ombrevale {
namespace {

// An XDG_DATA_HOME that is unset, empty or relative falls through to HOME.
std::filesystem::path defaultDataFolder()
{
    // The XDG rules have a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "ombrevale";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local/share/ombrevale";
    throw std::runtime_error("there is no home folder to keep the progress in: give one with --data-dir");
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv)
{
    Options options;
    // Stays text until parsing is done, so that the default takes the same way as a given size and
    // a refusal can quote it.
    std::string size = "768x1024";
    CLI::App app("Ombrevale: clean, mend and decorate a neglected living room.", "ombrevale");
    app.add_option("--size", size, "The upright screen that the game is laid out for (768x1024)")->option_text("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept ($XDG_DATA_HOME/ombrevale)")
        ->option_text("DIR");
    app.add_flag("--offline", options.offline, "Tell the game that there is no connection");
    app.set_version_flag("--version", fmt::format("Ombrevale {}", kVersion));
    app.footer("The left mouse button or a finger plays; Escape goes back.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints the help or the version. This handler must come before the next one, since
        // `CLI::Success` is itself a `CLI::ParseError`.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }

    options.surface = parseSize(size);
    // A square passes; 1024x768 is refused with the hint to try 768x1024.
    if (options.surface.width > options.surface.height)
        throw std::runtime_error(fmt::format("the game is played upright, and {} is wider than high: try --size {}x{}",
                                             size, options.surface.height, options.surface.width));
    // The default is looked up only without --data-dir, so a missing home folder does no harm when
    // one is given.
    options.dataFolder =
        std::filesystem::absolute(options.dataFolder.empty() ? defaultDataFolder() : options.dataFolder);
    return options;
}

} // namespace ombrevale
