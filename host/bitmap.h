#pragma once

#include "engine/renderer.h"
#include "host/sdl.h"

#include <filesystem>
#include <functional>

namespace ombrevale {

// A bitmap is a surface of 32-bit pixels in unpadded rows: XRGB8888 if it is opaque, and otherwise ARGB8888 with
// straight alpha. Every painter takes these as they are.

enum class Alpha { None, Straight };

[[nodiscard]] Surface blankBitmap(int width, int height, Alpha alpha);

/// Null if the file is no whole PNG, or an interlaced one. Any thread may call it.
///
/// If `halves` says so of the picture's size, each square of four pixels becomes one. Colour then bleeds into the clear
/// pixels along an edge, as it does in the baked pictures, so that filtering shows no fringe.
[[nodiscard]] Surface loadBitmap(const std::filesystem::path& file,
                                 const std::function<bool(int width, int height)>& halves = {});

/// Writes a PNG with alpha. A picture that was there stays as it was unless the new one is written whole. Only this
/// name and the one beside it that the picture is written under first are written, never a file that a link there
/// points to.
[[nodiscard]] Written saveBitmap(SDL_Surface& bitmap, const std::filesystem::path& file);

/// Each square of `factor` pixels of an opaque bitmap becomes one pixel.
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
