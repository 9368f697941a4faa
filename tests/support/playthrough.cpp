/*
 * Collects playthroughs as Listed objects register them, sorted by task and instance, and opens a
 * task from the title screen.
 */
#include "tests/support/playthrough.h"

#include "shell/controls.h"

namespace ombrevale::testing {
namespace {

std::vector<Playthrough>& list()
{
    // Local to the function, so that it exists before the first Listed uses it, whatever order the
    // source files are initialised in.
    static std::vector<Playthrough> all;
    return all;
}

} // namespace

Listed::Listed(Playthrough playthrough)
{
    const auto order = [](const Playthrough& p) { return std::pair(p.task, p.instance); };
    list().insert(std::ranges::upper_bound(list(), order(playthrough), {}, order), std::move(playthrough));
}

const std::vector<Playthrough>& playthroughs()
{
    return list();
}

void openTask(Game& game, int task, int instance)
{
    if (game.scene() == "LoadingScreen")
        game.wait(2);
    game.open(task, instance);
    game.wait(kInputOpensAfter);
}

} // namespace ombrevale::testing
