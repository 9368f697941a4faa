#pragma once

#include "engine/geometry.h"

#include <string>
#include <vector>

namespace ombrevale {

class Engine;

struct SeenSprite {
    std::string picture;
    Rect box; ///< In the running scene's root layer.
    std::uint8_t opacity = 255;
    Color color = kWhite; ///< What the picture's own colours are multiplied by.
    /// The corners of what is drawn, in the root layer and in the order of `Transform::corners`: the box tells where a
    /// sprite is, these also how it is turned. They do not say whether the picture is flipped or cut short.
    std::array<Vec2, 4> corners = {};
};

/// What a player could see at this moment: for the replay tool and for tests.
struct Sight {
    std::string scene;               ///< The root layer's class.
    Rect screen;                     ///< The part of the root layer that the view shows.
    std::vector<SeenSprite> sprites; ///< Back to front.
};

[[nodiscard]] Sight inspect(Engine& engine);

} // namespace ombrevale
