#pragma once

#include "engine/draw_list.h"
#include "host/sdl.h"

#include <span>

namespace ombrevale {

/// A picture in the form that its painter draws from.
struct Image {
    Texture texture;
    SharedSurface pixels;
    bool opaque = false;
};
using ImagePtr = std::shared_ptr<const Image>;

/// A quad that shows, and what it is drawn with.
struct Stroke {
    const Quad* quad;
    const Image* image; ///< Null for plain colour.
    const Rect* clip;
    SDL_BlendMode blend;
};

/// Puts quads on pixels, with linear filtering.
class Painter {
public:
    virtual ~Painter() = default;

    /// A picture with more pixels along a side is to be halved.
    [[nodiscard]] virtual int longestSide() const = 0;

    /// From a bitmap. Null if there is no room for it.
    [[nodiscard]] virtual ImagePtr imageOf(SharedSurface pixels) = 0;

    /// To black.
    virtual void clear() = 0;

    virtual void paint(std::span<const Stroke> strokes, const Transform& toPixels) = 0;

    /// Paints on an opaque bitmap, over black, and leaves the screen as it is.
    [[nodiscard]] virtual bool paintOn(SDL_Surface& surface, std::span<const Stroke> strokes,
                                       const Transform& toPixels) = 0;
};

/// The pixels whose centres lie in the rectangle.
[[nodiscard]] inline SDL_Rect pixelsOf(const Rect& rect, const Transform& toPixels)
{
    const Rect box = Rect::around(toPixels.corners(rect));
    const auto whole = [](float edge) { return static_cast<int>(std::lround(edge)); };
    return {whole(box.x), whole(box.y), whole(box.right()) - whole(box.x), whole(box.top()) - whole(box.y)};
}

} // namespace ombrevale
