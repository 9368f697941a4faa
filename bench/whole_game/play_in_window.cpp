// Plays replay scripts on the real desktop host, with its window, sound and store, but without waiting for the clock.
// That leaves the decoders less time than they have in play. After each script it tells what that took.

#include "engine/clock.h"
#include "engine/inspect.h"
#include "host/desktop/desktop.h"
#include "host/program.h"
#include "tools/replay/script.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>

namespace ombrevale::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// That of the recorded games.
constexpr std::uint32_t kSeed = 1;
constexpr double kBudgetMilliseconds = 50;
/// Longer than the card that stands for a video.
constexpr int kStepsToReadADialog = stepsIn(4);

/// A line of /proc/self/status, in millions of bytes.
double megabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

void pressEscape()
{
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    SDL_PushEvent(&event);
}

/// Drives the desktop and times its frames.
class Stopwatch {
public:
    Stopwatch(Desktop& desktop, int stepsPerFrame) : desktop_(desktop), stepsPerFrame_(stepsPerFrame) {}

    /// One step of the game. A dialog stops the game's time, so it is read and closed first.
    void stepGame()
    {
        step();
        for (int read = 1; engine().paused(); ++read) {
            if (read % kStepsToReadADialog == 0)
                pressEscape();
            step();
        }
    }

    void report()
    {
        std::ranges::sort(frames_);
        fmt::print("{} frames: median {:.1f} ms, 99.9% within {:.1f} ms, worst {:.1f} ms; worst first frame of a scene "
                   "{:.0f} ms; memory {:.1f} MB, peak so far {:.1f} MB\n",
                   frames_.size(), frames_.at(frames_.size() / 2), frames_[frames_.size() * 999 / 1000], frames_.back(),
                   worstFirstFrame_, megabytes("VmRSS:"), megabytes("VmHWM:"));
        frames_.clear();
        worstFirstFrame_ = 0;
    }

private:
    void step()
    {
        desktop_.handleEvents();
        desktop_.step();
        if (++steps_ % stepsPerFrame_ != 0)
            return;

        const bool firstOfScene = desktop_.drawFrame();
        const double took = Milliseconds(Clock::now() - frameStart_).count();
        if (firstOfScene)
            worstFirstFrame_ = std::max(worstFirstFrame_, took);
        else
            frames_.push_back(took);
        if (!firstOfScene && took > kBudgetMilliseconds)
            fmt::print("slow frame: {:.0f} ms at step {}, in {}\n", took, steps_, inspect(engine()).scene);
        frameStart_ = Clock::now();
    }

    Desktop& desktop_;
    int stepsPerFrame_;
    int steps_ = 0;
    Clock::time_point frameStart_ = Clock::now();
    std::vector<double> frames_;
    double worstFirstFrame_ = 0;
};

int run(int argc, char** argv)
{
    Options options{.surface = {768, 1024}};
    int stepsPerFrame = 1;
    std::vector<std::string> scripts;
    CLI::App app("Plays scripts of record-games in the game's window, and measures frames and memory.");
    app.add_option("--data-dir", options.dataFolder, "An empty folder for the progress")->required();
    app.add_option("--steps-per-frame", stepsPerFrame, "More than 1 is faster")->check(CLI::PositiveNumber);
    app.add_option("SCRIPT", scripts, "Played one after the other")->required()->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }

    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    prepareProcess();
    Desktop desktop(options, kSeed);
    Stopwatch stopwatch(desktop, stepsPerFrame);
    for (const std::string& name : scripts) {
        std::ifstream script(name);
        playScript(script, {engine(), [&] { stopwatch.stepGame(); }, [](const auto&) { return false; }, std::cout});
        stopwatch.report();
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace ombrevale::bench

int main(int argc, char** argv)
{
    return ombrevale::runProgram([&] { return ombrevale::bench::run(argc, argv); });
}
