#pragma once

#include "engine/engine.h"

namespace ombrevale::bench {

/// Has the engine run a scene busier than any of the game's, all of it on the screen: for every 400 sprites, 150
/// running actions and 300 particles. Returns when the particles have reached their number.
void runBusyScene(Engine& engine, int sprites);

} // namespace ombrevale::bench
