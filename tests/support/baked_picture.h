#pragma once

#include "engine/inspect.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace ombrevale::testing {

/// A baked picture's pixels, read from the game's own files: for the tests that judge the art itself, where a drawing
/// must agree with the numbers that place it.
class BakedPicture {
public:
    /// Throws when the picture is not there or does not decode.
    explicit BakedPicture(std::string_view name);

    /// In pixels; the baker draws two to a design point.
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    /// The opacity of the pixel in that column and row, counted from the top left; 0 outside the picture.
    [[nodiscard]] std::uint8_t opacity(int column, int row) const;
    /// Its colour, without its opacity; only for a pixel inside the picture.
    [[nodiscard]] Color colour(int column, int row) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

/// A sprite as the screen shows it, with its baked picture: for telling whether two drawings meet, however each is
/// turned. It takes the sprite to be neither flipped nor cut short.
class SeenPicture {
public:
    /// Pixels at least this opaque are what a player sees of it; the rest is its soft edge.
    static constexpr std::uint8_t kSolid = 128;

    explicit SeenPicture(const SeenSprite& sprite);

    /// The colour that it shows at a point of the root layer, if it is solid there.
    [[nodiscard]] std::optional<Color> colourAt(Vec2 point) const;
    /// The middles of its solid pixels, in the root layer; only those of a part when it is given, which is told each
    /// pixel's middle in the picture's own points, from its top left.
    [[nodiscard]] std::vector<Vec2> solidPoints(const std::function<bool(Vec2)>& part = {}) const;
    /// How many square points of the root layer one pixel covers.
    [[nodiscard]] float pixelArea() const;
    [[nodiscard]] const SeenSprite& sprite() const { return sprite_; }

private:
    SeenSprite sprite_;
    BakedPicture picture_;
    Vec2 across_; ///< From the bottom left corner along the bottom edge.
    Vec2 up_;     ///< From the bottom left corner along the left edge.
};

} // namespace ombrevale::testing
