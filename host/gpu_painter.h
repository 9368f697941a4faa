#pragma once

#include "host/painter.h"

#include <vector>

namespace ombrevale {

/// Paints with an accelerated SDL renderer, in one call for each run of quads that share texture, blending and clip.
class GpuPainter : public Painter {
public:
    explicit GpuPainter(SDL_Renderer& canvas) : canvas_(canvas) {}

    [[nodiscard]] int longestSide() const override;
    [[nodiscard]] ImagePtr imageOf(SharedSurface pixels) override;
    void clear() override;
    void paint(std::span<const Stroke> strokes, const Transform& toPixels) override;
    [[nodiscard]] bool paintOn(SDL_Surface& surface, std::span<const Stroke> strokes,
                               const Transform& toPixels) override;

private:
    void add(const Quad& quad, const Transform& toPixels);
    void flush(const Stroke& run);

    SDL_Renderer& canvas_;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace ombrevale
