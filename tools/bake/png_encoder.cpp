/*
 * Encodes a Cairo image surface as a PNG in memory. Cairo stores colours multiplied by their alpha
 * while PNG wants them straight, so the pixels are divided out into a packed byte buffer, which
 * then goes to libpng's simplified interface. One test over the alpha values chooses between three
 * and four bytes for a pixel, and the buffer and the format given to libpng must both follow it.
 */
#include "png_encoder.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

/// A sum of premultiplied pixels, in which each colour counts by how visible it is.
struct Blend {
    unsigned red = 0, green = 0, blue = 0, alpha = 0;

    void add(std::uint32_t pixel)
    {
        alpha += pixel >> 24;
        red += pixel >> 16 & 0xff;
        green += pixel >> 8 & 0xff;
        blue += pixel & 0xff;
    }

    // Divides the alpha out again, with rounding: channel 64 under alpha 128 gives (64 * 255 + 64)
    // / 128 = 128. The minimum holds back a channel that exceeds its alpha. Where nothing is
    // visible there is no colour to recover, and white is returned.
    [[nodiscard]] std::uint8_t straight(unsigned channel) const
    {
        return alpha == 0 ? 255 : static_cast<std::uint8_t>(std::min(255u, (channel * 255 + alpha / 2) / alpha));
    }
};

/// Cairo's pixels. Rows of four-byte pixels need no padding.
struct Canvas {
    std::span<const std::uint32_t> pixels;
    int width, height;

    [[nodiscard]] std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Linear filtering reaches one pixel far, so that is how far colour has to bleed.
    [[nodiscard]] Blend around(int x, int y) const
    {
        // The window is clipped at the edges, so in a corner it covers four pixels instead of
        // nine. At most nine are summed, which keeps the products in straight() far inside the
        // range of unsigned.
        Blend blend;
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row)
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column)
                blend.add(at(column, row));
        return blend;
    }
};

std::vector<std::uint8_t> straighten(const Canvas& canvas, bool withAlpha)
{
    std::vector<std::uint8_t> bytes(canvas.pixels.size() * (withAlpha ? 4 : 3));
    auto out = bytes.begin();
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            Blend own;
            own.add(canvas.at(x, y));
            // Only the colour is borrowed from the neighbours; the pixel's own alpha of 0 is still
            // what gets written.
            const Blend colour = own.alpha > 0 ? own : canvas.around(x, y);
            *out++ = colour.straight(colour.red);
            *out++ = colour.straight(colour.green);
            *out++ = colour.straight(colour.blue);
            if (withAlpha)
                *out++ = static_cast<std::uint8_t>(own.alpha);
        }
    }
    return bytes;
}

} // namespace

std::string encodePng(cairo_surface_t* surface)
{
    // Cairo may hold drawing back, and the pixels may be read directly only after a flush.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    const Canvas canvas{{data, static_cast<std::size_t>(width) * height}, width, height};

    const bool withAlpha = std::ranges::any_of(canvas.pixels, [](std::uint32_t pixel) { return pixel >> 24 != 255; });
    const std::vector<std::uint8_t> bytes = straighten(canvas, withAlpha);

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound, so one call is enough to encode. The call sets the size to the bytes
    // really used, and the string is cut down to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, bytes.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    png.resize(size);
    return png;
}

} // namespace bake
