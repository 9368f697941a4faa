#include "host/bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <span>

namespace ombrevale {
namespace {

// libpng is used directly: under SDL_image it prints its own errors, and a write that fails goes unnoticed.
constexpr png_uint_32 kPngFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
constexpr png_uint_32 kLongestSide = 16384;

constexpr std::uint32_t kAlphaBits = 0xff000000;

/// Each colour counts by how visible it is.
std::uint32_t average(const SDL_Surface& bitmap, int left, int top, int side)
{
    const std::uint32_t leastAlpha = isOpaque(bitmap) ? kAlphaBits : 0;
    unsigned alpha = 0, red = 0, green = 0, blue = 0;
    for (int y = top; y < top + side; ++y) {
        for (const std::uint32_t pixel : std::span(rowOf(bitmap, y) + left, side)) {
            const unsigned weight = (pixel | leastAlpha) >> 24;
            alpha += weight;
            red += (pixel >> 16 & 0xff) * weight;
            green += (pixel >> 8 & 0xff) * weight;
            blue += (pixel & 0xff) * weight;
        }
    }
    if (alpha == 0)
        return 0;
    const auto mean = [alpha](unsigned sum) { return (sum + alpha / 2) / alpha; };
    return alpha / (side * side) << 24 | mean(red) << 16 | mean(green) << 8 | mean(blue);
}

void bleed(SDL_Surface& bitmap)
{
    for (int y = 0; y < bitmap.h; ++y) {
        for (int x = 0; x < bitmap.w; ++x) {
            std::uint32_t& pixel = rowOf(bitmap, y)[x];
            if (pixel & kAlphaBits)
                continue;
            // Alpha is the highest byte, so the greatest pixel is the most visible one.
            std::uint32_t strongest = 0;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.h - 1); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.w - 1); ++column)
                    strongest = std::max(strongest, rowOf(bitmap, row)[column]);
            pixel = strongest & ~kAlphaBits;
        }
    }
}

} // namespace

Surface blankBitmap(int width, int height, Alpha alpha)
{
    const Uint32 format = alpha == Alpha::None ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    Surface bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
    if (!bitmap)
        throw std::bad_alloc();
    return bitmap;
}

Surface loadBitmap(const std::filesystem::path& file)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    const Handle<png_image, png_image_free> reading(&png);
    if (!png_image_begin_read_from_file(&png, file.c_str()) || std::max(png.width, png.height) > kLongestSide)
        return nullptr;
    Surface bitmap = blankBitmap(static_cast<int>(png.width), static_cast<int>(png.height),
                                 png.format & PNG_FORMAT_FLAG_ALPHA ? Alpha::Straight : Alpha::None);
    png.format = kPngFormat;
    return png_image_finish_read(&png, nullptr, bitmap->pixels, 0, nullptr) ? std::move(bitmap) : nullptr;
}

bool saveBitmap(SDL_Surface& bitmap, const std::filesystem::path& file)
{
    const Surface withAlpha(SDL_ConvertSurfaceFormat(&bitmap, SDL_PIXELFORMAT_ARGB8888, 0));
    const Handle<std::FILE, std::fclose> out(std::fopen(file.c_str(), "wb"));
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.w),
                  .height = static_cast<png_uint_32>(bitmap.h),
                  .format = kPngFormat};
    return withAlpha && out && png_image_write_to_stdio(&png, out.get(), 0, withAlpha->pixels, 0, nullptr) &&
           std::fflush(out.get()) == 0;
}

Surface shrunk(const SDL_Surface& bitmap, int factor)
{
    Surface result =
        blankBitmap(bitmap.w / factor, bitmap.h / factor, isOpaque(bitmap) ? Alpha::None : Alpha::Straight);
    for (int y = 0; y < result->h; ++y)
        for (int x = 0; x < result->w; ++x)
            rowOf(*result, y)[x] = average(bitmap, x * factor, y * factor, factor);
    if (!isOpaque(bitmap))
        bleed(*result);
    return result;
}

} // namespace ombrevale
