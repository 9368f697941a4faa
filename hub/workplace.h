#pragma once

#include "hub/room.h"

namespace ombrevale {

/// Where the work in the room is done.
struct Workplace {
    Layer& hub; ///< For what stays put while the room scrolls: tools and the dustbin.
    Room& room;
    Node& inputLock; ///< While it runs an action, the hub takes no press and no tap.

    /// Long enough for something to fly home.
    void lockBriefly() const { inputLock.run(delay(0.6f)); }
};

} // namespace ombrevale
