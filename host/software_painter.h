#pragma once

#include "host/painter.h"

#include <climits>

namespace ombrevale {

/// Paints without a graphics card, and gives the picture that one would. SDL's own software renderer cannot serve: it
/// does not filter what is turned, and its triangles overflow and crash on pictures as large as our backgrounds.
class SoftwarePainter : public Painter {
public:
    /// The screen is an opaque bitmap. There is no need for one as long as only `paintOn` is used.
    void setScreen(SDL_Surface& screen) { screen_ = &screen; }

    [[nodiscard]] int longestSide() const override { return SHRT_MAX; }
    [[nodiscard]] ImagePtr imageOf(SharedSurface pixels) override;
    void clear() override;
    void paint(std::span<const Stroke> strokes, const Transform& toPixels) override;
    [[nodiscard]] bool paintOn(SDL_Surface& surface, std::span<const Stroke> strokes,
                               const Transform& toPixels) override;

private:
    SDL_Surface* screen_ = nullptr;
};

} // namespace ombrevale
