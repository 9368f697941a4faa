/*
 * Turns a draw list into strokes and has the painter put them on the screen or on a bitmap. Each
 * list is walked from front to back, so that what lies behind a large solid quad is dropped before
 * its picture is asked for, and then painted from back to front. Large pictures are remembered
 * from one frame to the next, so that an old one can stand in for one that is still being decoded.
 * The strokes point into the list and are good only until the next list is walked.
 */
#include "host/sdl_renderer.h"

#include "engine/assets.h"
#include "host/bitmap.h"

#include <ranges>

namespace ombrevale {
namespace {

/// Up to this many pixels across the design's 768 points, a picture of one pixel per point looks as sharp as a finer
/// one.
constexpr int kCoarseView = 880;

/// From this many square points on, a picture takes longer than a frame to decode, and is worth testing for what it
/// hides.
constexpr float kBackdropArea = 400 * 400;

bool isBackdrop(Size size)
{
    return size.width * size.height >= kBackdropArea;
}

bool encloses(const Rect& outer, const Rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.top() >= inner.top();
}

// Only a quad with level and upright edges fills its bounding box, and so may hide what lies
// behind that box.
bool isUpright(const Quad& quad)
{
    return quad.corners[0].y == quad.corners[1].y && quad.corners[1].x == quad.corners[2].x;
}

// The list's y runs upwards and the screen's downwards, hence the minus. With an area of 768x1024
// and a view of 384x512 at the origin, (0, 0) goes to (0, 512) and (768, 1024) to (384, 0).
Transform stretch(Size area, const SDL_Rect& view)
{
    return {{static_cast<float>(view.w) / area.width, 0},
            {0, -static_cast<float>(view.h) / area.height},
            {static_cast<float>(view.x), static_cast<float>(view.y + view.h)}};
}

} // namespace

SdlRenderer::SdlRenderer(Painter& painter, const std::filesystem::path& assets, const Warn& warn, unsigned decoders)
    : painter_(painter), fonts_(assets, warn), textures_(painter, assets, warn, decoders),
      worksInBackground_(decoders > 0)
{
}

Renderer::Text SdlRenderer::createText(std::string_view text, std::string_view font, float fontSize)
{
    return createParagraph(text, font, fontSize, 0);
}

Renderer::Text SdlRenderer::createParagraph(std::string_view text, std::string_view font, float fontSize, float width)
{
    const auto pixels = [](float points) { return static_cast<int>(std::lround(points * Assets::kPixelsPerPoint)); };
    const auto points = [](int pixels) { return static_cast<float>(pixels) / Assets::kPixelsPerPoint; };
    const SharedSurface lines = fonts_.render(text, font, pixels(fontSize), pixels(width));
    if (!lines)
        return {};
    return {textures_.add(lines), {points(lines->w), points(lines->h)}};
}

void SdlRenderer::setView(const SDL_Rect& view)
{
    view_ = view;
    textures_.setCoarse(std::min(view.w, view.h) <= kCoarseView);
}

void SdlRenderer::loadScene()
{
    // Forgotten first, so that no picture of the scene before stands in for one of this scene.
    backdrops_.clear();
    lastBackdrops_.clear();
    textures_.loadAll();
}

void SdlRenderer::draw(const DrawList& list)
{
    textures_.loadOneAhead();
    lastBackdrops_.swap(backdrops_);
    backdrops_.clear();
    painter_.clear();
    drawOver(list);
    lastBackdrops_.clear();
}

void SdlRenderer::drawOver(const DrawList& list)
{
    painter_.paint(strokesOf(list), stretch(list.area(), view_));
}

void SdlRenderer::capture(const DrawList& list, const std::filesystem::path& file,
                          std::function<void(const Written&)> onDone)
{
    Surface picture = painted(list, static_cast<int>(list.area().width), static_cast<int>(list.area().height));
    // Compressing takes many frames. Two captures must not write at once.
    saver_ = {};
    // The picture is painted by now, so the thread needs neither the painter nor the list. It
    // calls onDone itself, on its own thread if there is background work, and with an empty
    // Written if painting failed.
    saver_ = std::jthread([picture = std::move(picture), file, onDone = std::move(onDone)] {
        onDone(picture ? saveBitmap(*picture, file) : Written{});
    });
    if (!worksInBackground_)
        saver_.join();
}

Surface SdlRenderer::snapshot(const DrawList& list, int width, int height)
{
    // Drawn at least as finely as the pictures are baked, and then scaled down.
    const float finest = Assets::kPixelsPerPoint * std::min(list.area().width, list.area().height);
    // Rounded up, so that shrinking is by a whole number: if the finest is 1536 pixels and the
    // shorter side 400, 3.84 becomes 4.
    const int factor = static_cast<int>(std::ceil(finest / static_cast<float>(std::min(width, height))));
    const Surface fine = painted(list, width * factor, height * factor);
    return fine ? shrunk(*fine, factor) : nullptr;
}

Surface SdlRenderer::painted(const DrawList& list, int width, int height)
{
    Surface picture = blankBitmap(width, height, Alpha::None);
    const bool whole = painter_.paintOn(*picture, strokesOf(list), stretch(list.area(), {0, 0, width, height}));
    backdrops_.clear();
    return whole ? std::move(picture) : nullptr;
}

std::span<const Stroke> SdlRenderer::strokesOf(const DrawList& list)
{
    strokes_.clear();
    covers_.clear();
    for (const Quad& quad : list.quads() | std::views::reverse) {
        // Clipped before the test, so that a quad is also dropped if just its visible part is
        // covered.
        const Rect bounds = Rect::around(quad.corners).within(list.clip(quad));
        if (bounds.empty() || std::ranges::any_of(covers_, [&](const Rect& cover) { return encloses(cover, bounds); }))
            continue;
        const bool plain = quad.texture == kNoTexture;
        const Image* image = plain ? nullptr : imageOf(quad, list);
        // Without an image it covers nothing, and what lies behind it still shows.
        if (!plain && !image)
            continue;

        const bool solid = (plain || image->opaque) && quad.opacity == SDL_ALPHA_OPAQUE && !quad.additive;
        // Small quads are not worth a place here, as every quad further back is tested against
        // each cover.
        if (solid && isUpright(quad) && isBackdrop({bounds.width, bounds.height}))
            covers_.push_back(bounds);
        const SDL_BlendMode seeThrough = quad.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        strokes_.push_back({&quad, image, &list.clip(quad), solid ? SDL_BLENDMODE_NONE : seeThrough});
    }
    std::ranges::reverse(strokes_);
    return strokes_;
}

/// When a wall is given a new look, the old one stands in for the few frames that the new one takes to decode.
const Image* SdlRenderer::imageOf(const Quad& quad, const DrawList& list)
{
    if (!quad.sprite || !isBackdrop(quad.sprite->size()))
        return textures_.get(quad.texture).get();
    const Backdrop* standIn = textures_.ready(quad.texture) ? nullptr : predecessorOf(quad, list);
    backdrops_.push_back(standIn ? *standIn : Backdrop{quad.texture, quad.sprite->size(), textures_.get(quad.texture)});
    return backdrops_.back().image.get();
}

const SdlRenderer::Backdrop* SdlRenderer::predecessorOf(const Quad& quad, const DrawList& list) const
{
    // A picture that this list still draws is no predecessor. One of the same size that has
    // dropped out of it is taken for the old look.
    const auto gone = std::ranges::find_if(lastBackdrops_, [&](const Backdrop& backdrop) {
        return backdrop.size == quad.sprite->size() &&
               std::ranges::find(list.quads(), backdrop.texture, &Quad::texture) == list.quads().end();
    });
    return gone == lastBackdrops_.end() ? nullptr : &*gone;
}

} // namespace ombrevale
