#pragma once

#include "engine/emitter.h"
#include "engine/sprite.h"

#include <span>
#include <string_view>
#include <vector>

namespace ombrevale {

/// Sprites that belong together. Their parent owns them.
using Sprites = std::vector<Sprite*>;

/// An empty name gives an empty sprite.
Sprite& createSprite(Node& parent, std::string_view picture, Vec2 position, int z = 0, float scaleX = 1,
                     float scaleY = 1);

/// A full-screen background, with a mirrored copy at each end of the long axis for what the phone squeeze uncovers.
Sprite& createSpriteBG(Node& parent, std::string_view picture, Vec2 position, int z = 0, float scaleX = 1,
                       float scaleY = 1);

/// How a sprite differs from a plain one when it is built.
struct Pose {
    int z = 0;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
    std::uint8_t opacity = 255;
    bool hidden = false;
};

/// A row of a layout table.
struct Placement {
    std::string_view picture;
    Vec2 position;
    Pose pose = {};
};

Sprite& place(Node& parent, const Placement& placement);
Sprites placeAll(Node& parent, std::span<const Placement> table);

/// The frames for `animate`.
[[nodiscard]] std::vector<PicturePtr> loadFrames(std::initializer_list<std::string_view> pictures);

struct EmitterPose {
    int z = 0;
    bool running = false;
    bool grouped = false;
};

Emitter& placeEmitter(Node& parent, std::string_view file, Vec2 position, EmitterPose pose = {});

/// A burst of stars with its sound: small at the point, or big at the design centre. It removes itself.
void setParticle(Node& parent, Vec2 point, bool big);

/// The small burst, at the node and in its parent.
void sparkleAt(const Node& node);

} // namespace ombrevale
