#pragma once

#include <cstdint>

namespace ombrevale {

/// On sprites that can be touched, opacity doubles as state: `item.is(State::Available)`, `item.set(State::Busy)`.
enum class State : std::uint8_t {
    Available = 255,
    Busy = 254,    ///< Taken, or not to be taken yet.
    Closed = 250,  ///< Shut, or thrown away.
    Waiting = 150, ///< A panel item that has not come in.
    Finished = 0,
};

} // namespace ombrevale
