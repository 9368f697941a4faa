// The whole game without window or sound, played by a script as fast as it computes.

#include "replay_host.h"
#include "script.h"

#include "host/bitmap.h"
#include "host/file_assets.h"
#include "host/program.h"
#include "host/sdl_renderer.h"
#include "host/silence.h"
#include "host/software_painter.h"
#include "host/sqlite_store.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <fstream>

namespace ombrevale {
namespace {

// The ranges given for INSTANCE repeat those of kInstances in script.cpp, so a change there needs
// one here too.
constexpr char kLines[] = R"(Lines of a script; points are in the running scene's root layer, and # starts a comment:
  wait SECONDS                          lets time pass
  down X Y, move X Y, up, cancel, back  that input, then one step
  open INDEX [INSTANCE]                 pushes the loading scene for a scene index; the instance
                                        is the chair (0, 1), chandelier (0 to 3) or crack (1, 2)
  shot FILE                             saves the screen as a PNG
  look                                  prints the scene and its visible sprites as a line of JSON)";

// The defaults for size and seed are shown again in the option texts of run(), which have to
// change with them.
struct Options {
    std::string size = "768x1024";
    std::filesystem::path dataFolder;
    std::uint32_t seed = 1;
    bool offline = false;
    std::string script;
};

std::unique_ptr<Store> openStore(const std::filesystem::path& dataFolder)
{
    // The folder is empty when --data-dir is not given.
    if (dataFolder.empty())
        return std::make_unique<MemoryStore>();
    auto store = std::make_unique<SqliteStore>(dataFolder);
    // Trouble with the store is a warning and not an error, so the run goes on with this same
    // store.
    if (!store->trouble().empty())
        printWarning(store->trouble());
    return store;
}

void replay(const Options& options)
{
    const Size screen = parseSize(options.size);
    // For - the file stays closed. A stream that was never opened has no failure set, so the check
    // below passes, and is_open() later picks stdin; a path that cannot be opened does set it and
    // throws before anything else is built.
    std::ifstream file;
    if (options.script != "-")
        file.open(options.script);
    if (!file)
        throw std::runtime_error("cannot open " + options.script);

    const std::filesystem::path assetFolder = findAssets();
    FileAssets assets(assetFolder, printWarning);
    SoftwarePainter painter;
    SdlRenderer renderer(painter, assetFolder, printWarning, 0);
    Silence audio;
    const std::unique_ptr<Store> store = openStore(options.dataFolder);
    ReplayHost host(screen, options.dataFolder.empty() ? std::filesystem::temp_directory_path() : options.dataFolder,
                    !options.offline);

    // Declared after the objects it is given, so it is destroyed first, while the renderer, audio,
    // store, assets and host still exist.
    Engine engine({renderer, audio, *store, assets, host}, options.seed);
    if (!engine.launch(*ombrevale_start()))
        throw std::runtime_error("the game did not launch");
    const auto saveScreen = [&](const std::filesystem::path& name) {
        // The size loses its fractions here. An empty picture is not dereferenced but gives false,
        // which the shot command turns into an error.
        const Surface picture =
            renderer.snapshot(engine.drawList(), static_cast<int>(screen.width), static_cast<int>(screen.height));
        return picture && saveBitmap(*picture, name);
    };
    playScript(file.is_open() ? file : std::cin, {engine, [&] { engine.step(); }, saveScreen, std::cout});
}

int run(int argc, char** argv)
{
    Options options;
    CLI::App app("Plays Ombrevale from a script, without window or sound.");
    app.add_option("--size", options.size, "The screen, upright or not")->option_text("WxH [768x1024]");
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept; without it, none is")->option_text("DIR");
    app.add_option("--seed", options.seed, "The same seed gives the same run")->option_text("N [1]");
    app.add_flag("--offline", options.offline, "Report no connection");
    app.add_option("SCRIPT", options.script, "A file, or - for stdin")->required();
    app.footer(kLines);
    // A call for help arrives as CLI::Success and ends here with its text printed; a faulty
    // command line throws another kind of CLI::ParseError, which leaves this function.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    replay(options);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace ombrevale

int main(int argc, char** argv)
{
    // As in the game, a limit on file sizes is a shot that cannot be written, not the end of the run.
    std::signal(SIGXFSZ, SIG_IGN);
    return ombrevale::runProgram([&] { return ombrevale::run(argc, argv); });
}
