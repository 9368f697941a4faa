/*
 * Fills quads pixel by pixel on 32-bit bitmaps. For each stroke, the quad is mapped to the screen,
 * and each row is narrowed to the columns whose centres lie inside it; those pixels are sampled
 * from the image, tinted and blended. The colour arithmetic works on all four channels at once in
 * one 64-bit number. A screen must be set before clear and paint, while paintOn brings its own.
 */
#include "host/software_painter.h"

#include "host/bitmap.h"

namespace ombrevale {
namespace {

/// A pixel's four channels, each in sixteen bits of its own, so that one multiplication scales them all.
using Lanes = std::uint64_t;
constexpr int kBlue = 0, kRed = 16, kGreen = 32, kAlpha = 48;
constexpr Lanes kOnes = 0x0001'0001'0001'0001;
constexpr Lanes kFull = kOnes * 0xff;

/// Weights run from 0 to this.
constexpr unsigned kWhole = 256;

// Stretches 0 to 255 onto 0 to 256, so that full opacity is exactly the whole and mixing can
// divide by a shift: 127 stays 127, 128 becomes 129 and 255 becomes 256.
constexpr unsigned weightOf(Lanes byte)
{
    return static_cast<unsigned>(byte + (byte >> 7));
}

// Red and blue stay where they are. Green moves from bit 8 to 32 and alpha from 24 to 48, which
// leaves eight free bits above each channel.
constexpr Lanes spread(std::uint32_t pixel)
{
    return (pixel & 0x00ff00ff) | Lanes{pixel & 0xff00ff00} << 24;
}

// The inverse of spread, except that alpha is always set to full, as the bitmaps painted on are
// opaque.
constexpr std::uint32_t packed(Lanes lanes)
{
    return static_cast<std::uint32_t>(lanes | lanes >> 24) | 0xff000000;
}

// Half is added to round. A lane reaches at most 255 * 256 + 128 = 65408, so nothing carries into
// its neighbour.
constexpr Lanes mix(Lanes from, Lanes to, unsigned weight)
{
    return (from * (kWhole - weight) + to * weight + kOnes * kWhole / 2) >> 8 & kFull;
}

// Bit 8 of a lane tells that it has overflowed, and then fills it: 200 + 100 = 300 has it set and
// becomes 255.
constexpr Lanes saturatedSum(Lanes a, Lanes b)
{
    const Lanes sum = a + b;
    return (sum | (sum >> 8 & kOnes) * 0xff) & kFull;
}

constexpr Lanes tinted(Lanes lanes, Color tint)
{
    const auto scaled = [lanes](int lane, Lanes by) { return ((lanes >> lane & 0xff) * by + 127) / 255 << lane; };
    return scaled(kRed, tint.red) | scaled(kGreen, tint.green) | scaled(kBlue, tint.blue) | scaled(kAlpha, 0xff);
}

/// The colour at a point between the pixels' centres, which lie at whole numbers.
Lanes sample(const SDL_Surface& image, Vec2 point)
{
    // In steps of 1/256 of a pixel: 3.25 becomes 832, which is column 3 and a weight of 64. Points
    // beyond the outermost centres take the colour at the edge.
    const int x = std::clamp(static_cast<int>(point.x * kWhole), 0, (image.w - 1) * int{kWhole});
    const int y = std::clamp(static_cast<int>(point.y * kWhole), 0, (image.h - 1) * int{kWhole});
    const unsigned across = x % kWhole;
    const unsigned down = y % kWhole;
    const std::uint32_t* upper = rowOf(image, static_cast<int>(y / kWhole)) + x / kWhole;
    if (across == 0 && down == 0)
        return spread(*upper);
    // On the last row or column the weight is 0, and the same pixel is taken twice instead of one
    // past the end.
    const std::uint32_t* lower = down > 0 ? upper + image.w : upper;
    const int next = across > 0 ? 1 : 0;
    return mix(mix(spread(upper[0]), spread(upper[next]), across), mix(spread(lower[0]), spread(lower[next]), across),
               down);
}

/// A run of pixels in one row, by their columns.
struct Span {
    float first;
    float last;

    /// Keeps the columns x at which `start + x * step` lies between 0 and 1.
    void narrow(float start, float step)
    {
        // Two quads that share an edge must not both miss a pixel that lies on it.
        constexpr float kLow = -1e-5f, kHigh = 1 + 1e-5f;
        // A negative step meets the upper bound first, so the bounds change places. With start
        // 0.05 and step 0.1, columns 0 to 9 remain.
        if (step != 0) {
            first = std::max(first, std::ceil(((step > 0 ? kLow : kHigh) - start) / step));
            last = std::min(last, std::floor(((step > 0 ? kHigh : kLow) - start) / step));
        } else if (start < kLow || start > kHigh) {
            // Without a step the whole row is inside or outside; this makes the span empty.
            last = first - 1;
        }
    }
};

/// The point `start + x * step` of the stroke's image goes to column x.
void paintSpan(std::uint32_t* row, Span span, const Stroke& stroke, Vec2 start, Vec2 step)
{
    const Color tint = stroke.quad->color;
    const unsigned opacity = weightOf(stroke.quad->opacity);
    const SDL_Surface* image = stroke.image ? stroke.image->pixels.get() : nullptr;
    // Forces full alpha where it is known, whatever the pixel's own alpha byte holds.
    const Lanes leastAlpha = !image || stroke.image->opaque ? 0xff : 0;
    const SDL_BlendMode blend = stroke.blend;

    for (int x = static_cast<int>(span.first), last = static_cast<int>(span.last); x <= last; ++x) {
        Lanes color = image ? sample(*image, start + step * static_cast<float>(x)) : kFull;
        if (tint != kWhite)
            color = tinted(color, tint);
        // Alpha sits in the top lane, so the shift leaves nothing else. Alpha and opacity of 128
        // each give 129 * 129 / 256 = 65.
        const unsigned weight = weightOf(color >> kAlpha | leastAlpha) * opacity / kWhole;
        if (blend == SDL_BLENDMODE_ADD)
            row[x] = packed(saturatedSum(spread(row[x]), mix(0, color, weight)));
        else if (weight == kWhole)
            row[x] = packed(color);
        else if (weight > 0)
            row[x] = packed(mix(spread(row[x]), color, weight));
    }
}

/// From the unit square of a quad to the pixels of its image.
Transform imageSpace(const Stroke& stroke)
{
    if (!stroke.image)
        return {};
    const auto width = static_cast<float>(stroke.image->pixels->w);
    const auto height = static_cast<float>(stroke.image->pixels->h);
    const auto [left, right, bottom, top] = stroke.quad->crop;
    // The half pixel is taken off because sample has the centres at whole numbers: in an uncropped
    // picture 4 pixels wide, 0.125 goes to 0, the first centre.
    return {{(right - left) * width, 0}, {0, (top - bottom) * height}, {left * width - 0.5f, bottom * height - 0.5f}};
}

void paintStroke(SDL_Surface& surface, const Stroke& stroke, const Transform& toPixels)
{
    const auto& corners = stroke.quad->corners;
    const Transform square = toPixels * Transform{corners[1] - corners[0], corners[3] - corners[0], corners[0]};
    const float area = square.xAxis.x * square.yAxis.y - square.xAxis.y * square.yAxis.x;
    const SDL_Rect wanted = pixelsOf(Rect::around(corners).within(*stroke.clip), toPixels);
    SDL_Rect box;
    // A quad seen edge-on has hardly any area, and the division by it below would run out of
    // bounds.
    if (std::abs(area) < 0.01f || !SDL_IntersectRect(&wanted, &surface.clip_rect, &box))
        return;

    const Transform toImage = imageSpace(stroke);
    // How far a point in the unit square moves for one pixel to the right: the first column of the
    // inverse of square.
    const Vec2 step = Vec2{square.yAxis.y, -square.xAxis.y} * (1 / area);
    for (int y = box.y; y < box.y + box.h; ++y) {
        // The centre of column 0, not of the box's first column, since spans count their columns
        // from the bitmap's edge.
        const Vec2 start = square.undo({0.5f, static_cast<float>(y) + 0.5f});
        Span span{static_cast<float>(box.x), static_cast<float>(box.x + box.w - 1)};
        span.narrow(start.x, step.x);
        span.narrow(start.y, step.y);
        if (span.first <= span.last)
            paintSpan(rowOf(surface, y), span, stroke, toImage.apply(start), toImage.turn(step));
    }
}

} // namespace

ImagePtr SoftwarePainter::imageOf(SharedSurface pixels)
{
    // Opacity is worked out once here, so that each frame can tell cheaply which pictures hide
    // what is behind them.
    return std::make_shared<const Image>(Image{.pixels = pixels, .opaque = isOpaque(*pixels)});
}

void SoftwarePainter::clear()
{
    SDL_FillRect(screen_, nullptr, packed(0));
}

void SoftwarePainter::paint(std::span<const Stroke> strokes, const Transform& toPixels)
{
    for (const Stroke& stroke : strokes)
        paintStroke(*screen_, stroke, toPixels);
}

bool SoftwarePainter::paintOn(SDL_Surface& surface, std::span<const Stroke> strokes, const Transform& toPixels)
{
    // A painter of its own leaves this one's screen untouched.
    SoftwarePainter aside;
    aside.setScreen(surface);
    aside.clear();
    aside.paint(strokes, toPixels);
    return true;
}

} // namespace ombrevale
