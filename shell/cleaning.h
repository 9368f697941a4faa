#pragma once

#include "shell/sprites.h"

// How cleaning looks and sounds, in the room and in the tasks alike.

namespace ombrevale {

/// How a stroke works on an opacity: so much for each move of the finger, until a limit is reached. The opacity then
/// jumps the rest of the way.
struct Pace {
    int step;
    int limit;

    [[nodiscard]] constexpr std::uint8_t goal() const { return step < 0 ? 0 : 255; }
    [[nodiscard]] bool isDone(const Node& node) const { return node.opacity() == goal(); }

    /// One hit, and no check of the limit.
    void nudge(Node& node) const;

    /// One hit. True if it finished the node.
    bool hit(Node& node) const;
};

inline constexpr Pace kRubPace{-5, 79};
inline constexpr Pace kSprayPace{1, 221};
inline constexpr Pace kFillPace{1, 201};

/// The sound of rubbing, which starts at most once in its own length.
struct RubSound {
    std::string_view file;
    float throttle = 0;

    /// Plays it unless `gate` is still timing the last one. True if it started.
    bool play(Node& gate) const;
};

inline constexpr RubSound kTowelSound{"towel.mp3", 0.79f};
inline constexpr RubSound kWipeSound{"towel RUB.mp3", 0.79f};
inline constexpr RubSound kShineSound{"shining brush.mp3", 0.79f};
/// The room's cobweb brush starts the same sound sooner, which is why the sound lasts no longer.
inline constexpr RubSound kCobwebSound{kShineSound.file, 0.7f};
inline constexpr RubSound kBrushSound{"teeth brush.mp3", 1.15f};
inline constexpr RubSound kSoapSound{"soap rub.mp3", 1.28f};

/// Dirt that must be foamed before it can be wiped away.
struct Stain {
    Sprite* dirt;
    Sprite* foam; ///< A child of the dirt, transparent until it is sprayed.
};

using Stains = std::vector<Stain>;

struct Foam {
    Vec2 scale{1, 1};
    Vec2 offset = {}; ///< From the stain's centre.
};

/// For a stain that has run down an edge.
inline constexpr Foam kEdgeFoam{.scale = {0.2f, 3.5f}};

/// A row of a layout table.
struct StainPlacement {
    Placement dirt;
    Foam foam = {};
};

/// Each stain gets its wobbling foam, every one a little out of step with the one before.
Stains placeStains(Node& parent, std::span<const StainPlacement> table);
/// The same foam for all.
Stains placeStains(Node& parent, std::span<const Placement> table, Foam foam);

/// Gives a spray bottle its mist, and yields the action that works it: a squeeze, a puff and a hiss, for ever.
[[nodiscard]] Action rigSprayBottle(Sprite& bottle);

/// The bubbles that a sponge always gives off.
void addSpongeBubbles(Sprite& sponge);

} // namespace ombrevale
