#pragma once

#include <cstdint>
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

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

} // namespace ombrevale::testing
