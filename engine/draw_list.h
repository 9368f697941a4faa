#pragma once

#include "engine/geometry.h"
#include "engine/picture.h"

#include <span>
#include <vector>

namespace ombrevale {

/// One textured or plain quadrilateral. It is always a parallelogram, but seldom an upright one on a squeezed screen.
struct Quad {
    /// Which part of the texture lies at the quad's edges, as fractions; 0 is the texture's left, and its top.
    struct Crop {
        float left = 0;
        float right = 1;
        float bottom = 1;
        float top = 0;
    };

    std::array<Vec2, 4> corners; ///< The picture's bottom left, bottom right, top right, top left; in design points.
    Crop crop;
    TextureId texture = kNoTexture; ///< None for plain colour.
    Color color;
    std::uint8_t opacity = 255;
    bool additive = false;
    std::uint16_t clip = 0;          ///< See `DrawList::clip`.
    const Picture* sprite = nullptr; ///< What a sprite shows; null for particles, text and plain colour.
};

/// What one frame shows, back to front. It keeps its memory from frame to frame.
class DrawList {
public:
    /// The design area that the quads lie in, y up.
    [[nodiscard]] Size area() const { return area_; }
    [[nodiscard]] std::span<const Quad> quads() const { return quads_; }

    /// The rectangle outside which nothing of the quad may show. Clip 0 is the whole area.
    [[nodiscard]] const Rect& clip(const Quad& quad) const { return clips_[quad.clip]; }

    void begin(Size area);

    /// Leaves out a quad that nobody could see. One with a global z above 0 comes after all the others.
    void add(const Quad& quad, int globalZ)
    {
        if (quad.opacity == 0 || !Rect::around(quad.corners).meets(clips_[currentClip_]))
            return;
        (globalZ > 0 ? addRaised(quad, globalZ) : quads_.emplace_back(quad)).clip = currentClip_;
    }

    /// Narrows the clip for the quads that follow, and tells which clip to go back to.
    [[nodiscard]] std::uint16_t pushClip(const Rect& window);
    void popClip(std::uint16_t outer) { currentClip_ = outer; }

    void end();

private:
    struct Raised {
        int globalZ;
        Quad quad;
    };

    Quad& addRaised(const Quad& quad, int globalZ);

    Size area_;
    std::vector<Quad> quads_;
    std::vector<Raised> raised_;
    std::vector<Rect> clips_;
    std::uint16_t currentClip_ = 0;
};

} // namespace ombrevale
