#pragma once

#include <cairo.h>

#include <string>

namespace bake {

/// Turns an ARGB32 image surface into the bytes of a PNG: RGB if it is opaque, otherwise RGBA with straight alpha.
/// Transparent pixels take the colour of their visible neighbours, so that linear filtering shows no dark fringe.
[[nodiscard]] std::string encodePng(cairo_surface_t* surface);

} // namespace bake
