#include "tests/support/baked_picture.h"

#include <png.h>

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
    image.format = PNG_FORMAT_RGBA;
    rgba_.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba_.data(), 0, nullptr))
        throw std::runtime_error(std::string(name) + ": " + image.message);
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
}

std::uint8_t BakedPicture::opacity(int column, int row) const
{
    if (column < 0 || row < 0 || column >= width_ || row >= height_)
        return 0;
    return rgba_[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)) *
                     4 +
                 3];
}

} // namespace ombrevale::testing
