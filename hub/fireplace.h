#pragma once

#include "shell/sprites.h"

namespace ombrevale {

/// What lies behind the chimney breast and in front of it. The breast itself is one of the room's objects.
class Fireplace {
public:
    /// Of a slot that is still empty.
    static constexpr std::uint8_t kGapOpacity = 250;

    void addHearth(Node& room);
    void addGuardAndTiles(Node& room);

    /// Whole again, and with a fire burning.
    void showRepaired();
    /// The loose tiles, and the gaps that they fell from.
    void putTilesAway();

    Sprites chimneySlots;
    Sprites chimneyTiles; ///< Each fits only the slot of the same index.

private:
    Sprite* chimneyBackCrack = nullptr;
    Sprite* chimneyRailing = nullptr;
    Sprites chimneyWoods;
    Sprite* woodFire = nullptr;
    Emitter* fireParticle = nullptr;
};

} // namespace ombrevale
