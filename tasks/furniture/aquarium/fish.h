#pragma once

#include "shell/sprites.h"

namespace ombrevale::aquarium {

/// The bowl in which the fish wait. It slides in from the left.
class FishPot {
public:
    static constexpr Vec2 kPlace{142.34f, 220.31f};

    explicit FishPot(Node& scene);

    void enter() const;
    void leave() const;

    Sprite& fishPot;

private:
    /// Drawn over a net that is dipped into the pot.
    Sprite& fishPotFront;
};

/// Each fish has a sprite in the tank, one in the pot and one in the net, and shows one of them at a time. Hidden ones
/// swim on.
struct Fish {
    Sprites tankFish;
    FishPot pot;
    Sprites potFish;
};

[[nodiscard]] Fish placeFish(Node& scene);

/// Gives a net its hidden fish, and the mesh in front of them.
[[nodiscard]] Sprites placeNetFish(Sprite& net);

} // namespace ombrevale::aquarium
