// The budget: a step and a draw list of the room at its busiest take under 0.1 ms.

#include "tests/support/room_player.h"

#include <benchmark/benchmark.h>

namespace ombrevale::bench {
namespace {

using namespace testing;

/// Stage 0 has all the dirt and litter, stage 6 the sponge's bubbles, and stage 15 the pulsing buttons. The left end
/// has the sparking switchboard.
void Room(benchmark::State& state)
{
    Game game({.view = kTallPhone, .saved = savedAtStage(static_cast<int>(state.range(0)))});
    RoomPlayer player(game);
    player.enterRoom();
    player.scrollTo(kLeftEnd);

    for (auto _ : state) {
        game.engine.step();
        benchmark::DoNotOptimize(game.engine.drawList().quads().data());
    }
    state.counters["quads"] = static_cast<double>(game.engine.drawList().quads().size());
}
BENCHMARK(Room)->ArgName("stage")->Arg(0)->Arg(6)->Arg(kTaskStage)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ombrevale::bench
