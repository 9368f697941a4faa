#pragma once

#include "host/sdl.h"

#include <filesystem>

namespace ombrevale {

// A bitmap is a surface whose pixels are the bytes red, green, blue and, unless it is opaque, straight alpha.

/// Null if the file is no whole PNG. Any thread may call it.
[[nodiscard]] Surface loadBitmap(const std::filesystem::path& file);

[[nodiscard]] Surface blankSurface(int width, int height, Uint32 format);

[[nodiscard]] inline bool isOpaque(const SDL_Surface& bitmap)
{
    return bitmap.format->Amask == 0;
}

/// Each square of `factor` pixels becomes one pixel. Colour bleeds into the clear pixels along an edge, as it does in
/// the baked pictures, so that filtering shows no fringe.
[[nodiscard]] Surface shrunk(const SDL_Surface& bitmap, int factor);

/// Writes a PNG with alpha.
[[nodiscard]] bool saveBitmap(SDL_Surface& bitmap, const std::filesystem::path& file);

} // namespace ombrevale
