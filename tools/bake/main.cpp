/*
 * Runs one bake from the command line: options fill the settings, faults go to stderr and make the
 * exit code a failure, and a run that finds no fault and writes nothing stays silent.
 */
#include "baker.h"
#include "files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    bake::Settings settings;
    CLI::App options("Bakes Ombrevale's pictures, sounds and particle definitions from their sources.");
    options.add_option("sources", settings.sources, "The folder that holds art/, sounds/ and particles/")
        ->required()
        ->check(CLI::ExistingDirectory);
    options.add_option("baked", settings.baked, "The folder to bring up to date")->required();
    options.add_option("--ledger", settings.ledger, "The file that remembers what has been baked")->required();
    options.add_option("--sound-font", settings.soundFont, "The instruments that tunes are played on")
        ->check(CLI::ExistingFile);

    try {
        options.parse(argc, argv);
        // On Linux this path is the running program itself. Its hash serves as the version, so a
        // baker with a different binary bakes everything again and there is no number to keep up
        // by hand.
        settings.bakerVersion = std::to_string(std::hash<std::string>()(bake::readFile("/proc/self/exe")));
        const bake::Report report = bake::bakeAssets(settings);
        for (const std::string& error : report.errors)
            fmt::print(stderr, "error: {}\n", error);
        if (!report.written.empty())
            fmt::print("Baked {} files.\n", report.written.size());
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too, and exit() prints it and returns 0. This handler
        // must stand before the general one, because a ParseError is also a std::exception.
        return options.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
