/*
 * Decodes a picture into rows of RGBA bytes and relates its pixels to the place where a sprite
 * shows them. The sprite's corners give two edge vectors; solidPoints goes from pixels to the
 * layer along them, and colourAt solves the same relation backwards. Pixel rows count down from
 * the top while the layer's y goes up, so both flip the vertical share.
 */
#include "tests/support/baked_picture.h"

#include "engine/assets.h"

#include <png.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace ombrevale::testing {

BakedPicture::BakedPicture(std::string_view name)
{
    const std::filesystem::path file = std::filesystem::path(OMBREVALE_ASSETS_DIR) / name;
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw std::runtime_error(std::string(name) + ": " + image.message);
    // Must come between the two libpng calls and before the buffer is sized: it makes libpng
    // convert the pixels to four bytes each, and PNG_IMAGE_SIZE depends on it. The row stride of 0
    // below means rows without gaps, which the indexing in opacity and colour relies on.
    image.format = PNG_FORMAT_RGBA;
    rgba_.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba_.data(), 0, nullptr))
        throw std::runtime_error(std::string(name) + ": " + image.message);
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
}

std::uint8_t BakedPicture::opacity(int column, int row) const
{
    // Tested before the casts, since a negative number would turn into a huge index.
    if (column < 0 || row < 0 || column >= width_ || row >= height_)
        return 0;
    // Alpha is the fourth byte: in a picture 10 wide, column 3 of row 2 is at (2 * 10 + 3) * 4 + 3
    // = 95.
    return rgba_[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)) *
                     4 +
                 3];
}

Color BakedPicture::colour(int column, int row) const
{
    const std::size_t at =
        (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)) * 4;
    // at() stops a read past the end of the buffer, but a column beyond the right edge lands in
    // the next row, so the caller must keep within the width.
    return {rgba_.at(at), rgba_.at(at + 1), rgba_.at(at + 2)};
}

namespace {

Vec2 middleOf(int column, int row)
{
    return {(static_cast<float>(column) + 0.5f) / Assets::kPixelsPerPoint,
            (static_cast<float>(row) + 0.5f) / Assets::kPixelsPerPoint};
}

} // namespace

SeenPicture::SeenPicture(const SeenSprite& sprite)
    : sprite_(sprite), picture_(sprite.picture), across_(sprite.corners[1] - sprite.corners[0]),
      up_(sprite.corners[3] - sprite.corners[0])
{
}

std::optional<Color> SeenPicture::colourAt(Vec2 point) const
{
    // The cross product of the edges, which is 0 for a sprite scaled to nothing; returning then
    // avoids a division by zero.
    const float area = across_.x * up_.y - across_.y * up_.x;
    if (area == 0)
        return {};
    const Vec2 offset = point - sprite_.corners[0];
    // Splits the offset into shares of the two edges, which works at any turn. With edges (100, 0)
    // and (0, 50), the offset (25, 12.5) gives 0.25 along and 0.25 upwards; in a picture of 40 by
    // 20 that is column 10, row 15.
    const float along = (offset.x * up_.y - offset.y * up_.x) / area;
    const float upwards = (offset.y * across_.x - offset.x * across_.y) / area;
    // The open ends differ because the row is flipped: 1 along would be a column too far, and 0
    // upwards a row too far.
    if (along < 0 || along >= 1 || upwards <= 0 || upwards > 1)
        return {};
    const int column = static_cast<int>(along * static_cast<float>(picture_.width()));
    const int row = static_cast<int>((1 - upwards) * static_cast<float>(picture_.height()));
    if (picture_.opacity(column, row) < kSolid)
        return {};
    return picture_.colour(column, row);
}

std::vector<Vec2> SeenPicture::solidPoints(const std::function<bool(Vec2)>& part) const
{
    const auto width = static_cast<float>(picture_.width());
    const auto height = static_cast<float>(picture_.height());
    std::vector<Vec2> points;
    for (int row = 0; row < picture_.height(); ++row)
        for (int column = 0; column < picture_.width(); ++column)
            if (picture_.opacity(column, row) >= kSolid && (!part || part(middleOf(column, row))))
                points.push_back(sprite_.corners[0] + across_ * ((static_cast<float>(column) + 0.5f) / width) +
                                 up_ * (1 - (static_cast<float>(row) + 0.5f) / height));
    return points;
}

float SeenPicture::pixelArea() const
{
    // The cross product is negative for some corner orders, hence abs. A sprite of 100 by 50 with
    // 40 by 20 pixels gives 5000 / 800 = 6.25.
    return std::abs(across_.x * up_.y - across_.y * up_.x) / static_cast<float>(picture_.width() * picture_.height());
}

} // namespace ombrevale::testing
