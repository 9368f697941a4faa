#include "host/desktop/desktop.h"

#include "engine/clock.h"
#include "engine/inspect.h"
#include "host/desktop/speakers.h"
#include "host/program.h"
#include "library/entry.h"

#include <fmt/core.h>

#include <malloc.h>

#include <csignal>
#include <utility>

namespace ombrevale {
namespace {

using Clock = std::chrono::steady_clock;

/// Each holds a whole decoded picture, so more of them would raise the peak of memory.
constexpr unsigned kDecoders = 3;

/// A signal may go to any thread, and then does not wake the one that waits for events.
constexpr int kLongestSleepMilliseconds = 500;

constexpr std::chrono::milliseconds kSlowFrame{50};
constexpr std::chrono::seconds kFrameRatePeriod{5};

} // namespace

void prepareProcess()
{
    // Left to itself, the allocator learns from the first decoded picture to keep blocks of that size for good.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // GL in software borrows a megabyte or so for each frame, which is not worth giving back in between.
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
    // A limit on file sizes is then a write that fails, like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
}

Desktop::Desktop(const Options& options, std::uint32_t seed)
    : assetFolder_(findAssets()), assets_(assetFolder_, printWarning), store_(options.dataFolder),
      window_(options.surface, options.fullscreen), renderer_(window_.painter(), assetFolder_, printWarning, kDecoders),
      audio_(openAudio(assetFolder_, printWarning)),
      host_(options, assets_, renderer_, std::bind_front(&Window::show, &window_), printMessage),
      engine_({renderer_, *audio_, store_, assets_, host_}, seed), application_(*ombrevale_start()),
      controls_(window_, host_, engine_)
{
    window_.setIcon(assetFolder_ / "icon.svg");
    renderer_.setView(window_.beginFrame());
    if (!store_.trouble().empty())
        host_.showMessageBox("Oh dear!", store_.trouble());
    if (!engine_.launch(application_))
        throw std::runtime_error("the game did not launch");
}

void Desktop::run()
{
    StepClock clock;
    Clock::time_point last = Clock::now();
    while (!engine_.hasEnded()) {
        handleEvents();
        if (window_.minimised())
            sleepWhileMinimised();

        const Clock::time_point start = Clock::now();
        const int steps = clock.stepsDue(start - std::exchange(last, start));
        if (steps == 0) {
            std::this_thread::sleep_for(clock.untilNextStep());
            continue;
        }
        for (int done = 0; done < steps; ++done)
            step();
        const bool firstOfScene = drawFrame();
        logFrame(firstOfScene, Clock::now() - start);
    }
    if (!store_.flush())
        printWarning("the latest progress could not be saved");
}

void Desktop::handleEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        controls_.handle(event);
}

void Desktop::sleepWhileMinimised()
{
    host_.log("window", "minimised");
    application_.onBackground();
    while (window_.minimised() && !engine_.hasEnded()) {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, kLongestSleepMilliseconds))
            controls_.handle(event);
        engine_.step(); // Paused, it only does what was posted.
    }
    if (!engine_.hasEnded()) {
        application_.onForeground();
        host_.log("window", "restored");
    }
}

void Desktop::step()
{
    if (Dialog* dialog = host_.dialog()) {
        engine_.pause();
        dialog->step();
    } else {
        engine_.resume();
    }
    const Scene* before = engine_.runningScene();
    engine_.step();
    sceneIsNew_ = sceneIsNew_ || engine_.runningScene() != before;
}

bool Desktop::drawFrame()
{
    renderer_.setView(window_.beginFrame());
    if (sceneIsNew_) {
        renderer_.loadScene();
        malloc_trim(0); // The last scene has left holes in the heap.
    }
    renderer_.draw(engine_.drawList());
    if (Dialog* dialog = host_.dialog())
        renderer_.drawOver(dialog->drawList());
    window_.present();
    return std::exchange(sceneIsNew_, false);
}

void Desktop::logFrame(bool firstOfScene, std::chrono::nanoseconds took)
{
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(took).count();
    if (firstOfScene)
        host_.log("scene", fmt::format("{}, first frame {} ms", inspect(engine_).scene, milliseconds));
    else if (took > kSlowFrame)
        host_.log("slow frame", fmt::format("{} ms", milliseconds));

    ++framesCounted_;
    if (const std::chrono::duration<double> counted = Clock::now() - countingSince_; counted >= kFrameRatePeriod) {
        const int frames = std::exchange(framesCounted_, 0);
        host_.log("frame rate", fmt::format("{:.1f} of {} frames", frames / counted.count(), frames));
        countingSince_ = Clock::now();
    }
}

} // namespace ombrevale
