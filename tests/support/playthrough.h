#pragma once

#include "tests/support/player.h"

namespace ombrevale::testing {

/// How one task, or one instance of it, is played from its opening until its last stage is done. It is written once, in
/// the task's test file, and used by every test that needs the task played.
struct Playthrough {
    std::string name;
    int task;
    int instance = 0;
    std::string scene;
    /// The keys that it writes when it is the first task to be finished.
    std::set<std::string> stores;
    std::function<void(Player&)> play;
};

/// Declare one at namespace scope to add a playthrough to the list.
struct Listed {
    explicit Listed(Playthrough playthrough);
};

/// By task and instance.
[[nodiscard]] const std::vector<Playthrough>& playthroughs();

/// Opens a task over the title screen and waits until it takes input.
void openTask(Game& game, int task, int instance = 0);

} // namespace ombrevale::testing
