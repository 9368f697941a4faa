#pragma once

#include "host/sdl.h"

#include <filesystem>

namespace ombrevale {

// A bitmap is a surface of 32-bit pixels in unpadded rows: XRGB8888 if it is opaque, and otherwise ARGB8888 with
// straight alpha. Every painter takes these as they are.

enum class Alpha { None, Straight };

[[nodiscard]] Surface blankBitmap(int width, int height, Alpha alpha);

/// Null if the file is no whole PNG. Any thread may call it.
[[nodiscard]] Surface loadBitmap(const std::filesystem::path& file);

/// Writes a PNG with alpha.
[[nodiscard]] bool saveBitmap(SDL_Surface& bitmap, const std::filesystem::path& file);

/// Each square of `factor` pixels becomes one pixel. Colour bleeds into the clear pixels along an edge, as it does in
/// the baked pictures, so that filtering shows no fringe.
[[nodiscard]] Surface shrunk(const SDL_Surface& bitmap, int factor);

[[nodiscard]] inline bool isOpaque(const SDL_Surface& bitmap)
{
    return bitmap.format->Amask == 0;
}

/// From the top.
[[nodiscard]] inline std::uint32_t* rowOf(const SDL_Surface& bitmap, int y)
{
    return static_cast<std::uint32_t*>(bitmap.pixels) + y * bitmap.w;
}

} // namespace ombrevale
