// The budgets: with 400 sprites a frame takes under 0.1 ms and allocates nothing, and with 40,000 a sprite costs at
// most twice what it does then.

#include "allocations.h"
#include "busy_scene.h"

#include "tests/support/game.h"

#include <benchmark/benchmark.h>

namespace ombrevale::bench {
namespace {

void StepAndDrawList(benchmark::State& state)
{
    using benchmark::Counter;

    const auto sprites = static_cast<int>(state.range(0));
    testing::Rig rig;
    runBusyScene(rig.engine, sprites);

    const std::size_t before = allocationsSoFar();
    for (auto _ : state) {
        rig.engine.step();
        benchmark::DoNotOptimize(rig.engine.drawList().quads().data());
    }
    const std::size_t allocations = allocationsSoFar() - before;

    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["quads"] = static_cast<double>(rig.engine.drawList().quads().size());
    state.counters["per_sprite"] = Counter(sprites, Counter::kIsIterationInvariantRate | Counter::kInvert);
}
BENCHMARK(StepAndDrawList)->Arg(400)->Arg(40'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ombrevale::bench
