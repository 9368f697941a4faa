#include "host/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <vector>

namespace ombrevale {
namespace {

constexpr int kColors = 3;
constexpr int kAlpha = 3;

Uint8* pixelAt(const SDL_Surface& bitmap, int x, int y)
{
    return static_cast<Uint8*>(bitmap.pixels) + y * bitmap.pitch + x * bitmap.format->BytesPerPixel;
}

/// Each colour counts by how visible it is.
void average(const SDL_Surface& from, const SDL_Rect& square, Uint8* result)
{
    const bool opaque = isOpaque(from);
    const int stride = from.format->BytesPerPixel;
    unsigned red = 0, green = 0, blue = 0, weights = 0;
    for (int y = square.y; y < square.y + square.h; ++y) {
        const Uint8* pixel = pixelAt(from, square.x, y);
        for (int x = 0; x < square.w; ++x, pixel += stride) {
            const unsigned weight = opaque ? 1 : pixel[kAlpha];
            red += pixel[0] * weight;
            green += pixel[1] * weight;
            blue += pixel[2] * weight;
            weights += weight;
        }
    }
    if (weights == 0)
        return;
    result[0] = static_cast<Uint8>((red + weights / 2) / weights);
    result[1] = static_cast<Uint8>((green + weights / 2) / weights);
    result[2] = static_cast<Uint8>((blue + weights / 2) / weights);
    if (!opaque)
        result[kAlpha] = static_cast<Uint8>(weights / static_cast<unsigned>(square.w * square.h));
}

void bleed(SDL_Surface& bitmap)
{
    for (int y = 0; y < bitmap.h; ++y) {
        for (int x = 0; x < bitmap.w; ++x) {
            Uint8* pixel = pixelAt(bitmap, x, y);
            if (pixel[kAlpha] > 0)
                continue;
            const Uint8* strongest = pixel;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.h - 1); ++row)
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.w - 1); ++column)
                    if (const Uint8* neighbour = pixelAt(bitmap, column, row); neighbour[kAlpha] > strongest[kAlpha])
                        strongest = neighbour;
            if (strongest != pixel)
                std::copy_n(strongest, kColors, pixel);
        }
    }
}

/// SDL_image sets its decoder up on first use, and takes no lock for that.
void prepareCodec()
{
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

} // namespace

Surface loadBitmap(const std::filesystem::path& file)
{
    prepareCodec();
    Surface bitmap(IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE, "PNG"));
    if (bitmap && (bitmap->format->format != SDL_PIXELFORMAT_RGB24 || SDL_HasColorKey(bitmap.get())) &&
        bitmap->format->format != SDL_PIXELFORMAT_RGBA32)
        bitmap.reset(SDL_ConvertSurfaceFormat(bitmap.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return bitmap;
}

Surface blankSurface(int width, int height, Uint32 format)
{
    Surface bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format));
    if (!bitmap)
        throw std::bad_alloc();
    return bitmap;
}

Surface shrunk(const SDL_Surface& bitmap, int factor)
{
    Surface result = blankSurface(bitmap.w / factor, bitmap.h / factor, bitmap.format->format);
    for (int y = 0; y < result->h; ++y)
        for (int x = 0; x < result->w; ++x)
            average(bitmap, {x * factor, y * factor, factor, factor}, pixelAt(*result, x, y));
    if (!isOpaque(bitmap))
        bleed(*result);
    return result;
}

bool saveBitmap(SDL_Surface& bitmap, const std::filesystem::path& file)
{
    prepareCodec();
    const Surface withAlpha(SDL_ConvertSurfaceFormat(&bitmap, SDL_PIXELFORMAT_RGBA32, 0));
    if (!withAlpha)
        return false;

    // By way of memory, because SDL_image does not notice a write that fails.
    std::vector<char> png(static_cast<std::size_t>(withAlpha->pitch + 1) * withAlpha->h * 2 + 1024);
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())));
    if (IMG_SavePNG_RW(withAlpha.get(), stream.get(), SDL_FALSE) != 0)
        return false;
    return std::ofstream(file, std::ios::binary).write(png.data(), SDL_RWtell(stream.get())).flush().good();
}

} // namespace ombrevale
