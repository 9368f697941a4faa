// The budget: whatever particle file the game lets in, the title keeps 30 frames a second on the software painter, the
// one that the replay tool draws with.
//
// Each case plays the title with one effect in place of the bubbles that rise all over it, and counts the frames a
// second of a step and a draw. The worst that a file can do is to heap all its particles at the emitter, on the
// screen, as large as it may, and drawn in the dearest way; the cases at the caps do just that. Those at the old caps
// show what each value checked alone let through.

#include "median.h"

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/inspect.h"
#include "host/bitmap.h"
#include "host/emitter_file.h"
#include "host/file_assets.h"
#include "host/program.h"
#include "host/sdl_renderer.h"
#include "host/software_painter.h"
#include "library/entry.h"
#include "tests/support/fakes.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace ombrevale::bench {
namespace {

constexpr SDL_Rect kView{0, 0, 768, 1024};
constexpr std::string_view kBubbles = "ScreenBubblePart.plist";

/// The baked assets, but for the title's bubbles.
class InPlaceOfTheBubbles : public FileAssets {
public:
    explicit InPlaceOfTheBubbles(EmitterSettings effect)
        : FileAssets(OMBREVALE_ASSETS_DIR, printWarning), effect_(std::move(effect))
    {
    }

    std::optional<EmitterSettings> emitterSettings(std::string_view name) override
    {
        return name == kBubbles ? effect_ : FileAssets::emitterSettings(name);
    }

private:
    EmitterSettings effect_;
};

EmitterSettings ourOwn(std::string_view name)
{
    return readEmitterFile(std::filesystem::path(OMBREVALE_ASSETS_DIR) / name);
}

/// `particles` of `size` points from birth to death, all at the emitter, added and tinted.
EmitterSettings heaped(int particles, float size)
{
    return {.texture = "ParticleBubble.png",
            .additive = true,
            .totalParticles = particles,
            .emissionRate = kEmitterCaps.perSecond,
            .life = kEmitterCaps.life,
            .startSize = size,
            .endSize = size,
            .startColor = {1, 0.8f, 0.6f, 1},
            .endColor = {0.6f, 0.8f, 1, 0.8f}};
}

/// As many particles as the caps allow, each as large as they then allow.
EmitterSettings mostAtTheCaps()
{
    // A hair below, or rounding could put it over.
    const float size = std::sqrt(kEmitterCaps.coverage / static_cast<float>(kEmitterCaps.particles)) * 0.999f;
    return heaped(kEmitterCaps.particles, std::min(kEmitterCaps.size, size));
}

/// The largest particles that the caps allow, as many as they then allow.
EmitterSettings largestAtTheCaps()
{
    const float area = kEmitterCaps.size * kEmitterCaps.size;
    return heaped(std::max(1, static_cast<int>(kEmitterCaps.coverage / area)), kEmitterCaps.size);
}

/// At the caps that each value once met alone: 2,000 particles, 10,000 a second, 60 s and 1,024 points.
EmitterSettings atTheOldCaps()
{
    return heaped(2'000, 1'024);
}

/// The bubbles grown by a variance that the old caps let through: from 1,000 to 199,000 points.
EmitterSettings hostileBubbles()
{
    EmitterSettings effect = ourOwn(kBubbles);
    effect.startSize = 100'000;
    effect.startSizeVariance = -99'000;
    return effect;
}

double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Until the title has shown the effect for a while.
void openTheTitle(Engine& engine)
{
    if (!engine.launch(*ombrevale_start()))
        throw std::runtime_error("the game did not launch");
    while (inspect(engine).scene != "MainScreen")
        engine.step();
    for (int step = 0; step < 8 * kStepsPerSecond; ++step)
        engine.step();
}

bool passes(const EmitterSettings& effect)
{
    try {
        checkEmitterCaps(effect);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void title(benchmark::State& state, const EmitterSettings& effect)
{
    const Surface screen = blankBitmap(kView.w, kView.h, Alpha::None);
    SoftwarePainter painter;
    painter.setScreen(*screen);
    SdlRenderer renderer(painter, OMBREVALE_ASSETS_DIR, printWarning, 0);
    renderer.setView(kView);
    testing::FakeAudio audio;
    testing::FakeStore store;
    InPlaceOfTheBubbles assets(effect);
    testing::FakeHost host;
    Engine engine({renderer, audio, store, assets, host}, 1);
    openTheTitle(engine);
    renderer.loadScene();

    std::vector<double> wall, cpu;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = threadMilliseconds();
        engine.step();
        renderer.draw(engine.drawList());
        cpu.push_back(threadMilliseconds() - startCpu);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["fps"] = 1e3 / median(wall);
    // What a machine to itself would make of it: the time that this thread was given.
    state.counters["cpu_fps"] = 1e3 / median(cpu);
    state.counters["coverage"] = coverageOf(effect);
    state.counters["passes"] = passes(effect) ? 1 : 0;
}

const struct {
    const char* name;
    EmitterSettings (*effect)();
    int frames; ///< Few where a frame takes seconds.
} kEffects[] = {
    {"bubbles", [] { return ourOwn(kBubbles); }, 120},
    // What the rest of the title costs.
    {"none", [] { return EmitterSettings{.totalParticles = 0}; }, 120},
    // Our largest particles.
    {"smoke", [] { return ourOwn("LVR_PopBordSmokePart.plist"); }, 120},
    {"most_at_caps", mostAtTheCaps, 120},
    {"largest_at_caps", largestAtTheCaps, 120},
    {"hostile", hostileBubbles, 5},
    {"old_caps", atTheOldCaps, 1},
};

[[maybe_unused]] const bool registered = [] {
    for (const auto& [name, effect, frames] : kEffects)
        benchmark::RegisterBenchmark(fmt::format("Title/{}", name).c_str(),
                                     [effect](benchmark::State& state) { title(state, effect()); })
            ->Iterations(frames)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

/// A heap of particles of one size, to see how the cost of a frame grows with what they cover.
void TitleWithHeap(benchmark::State& state)
{
    title(state, heaped(static_cast<int>(state.range(0)), static_cast<float>(state.range(1))));
}
BENCHMARK(TitleWithHeap)
    ->ArgNames({"particles", "size"})
    ->ArgsProduct({{1, 16, 64}, {16, 64, 128}})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ombrevale::bench
