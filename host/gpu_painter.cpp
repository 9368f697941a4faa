/*
 * Draws strokes through an SDL renderer, joining neighbours that share clip, image and blend into
 * one call. `paint` finds where such a run ends, `add` gathers its corners in `vertices_`, and
 * `flush` draws and empties them, so none are left over between paintings. `paintOn` sends the
 * same work to a texture and reads the pixels back.
 */
#include "host/gpu_painter.h"

#include "host/bitmap.h"

#include <SDL_opengl.h>

#include <string_view>

namespace ombrevale {
namespace {

/// Where GL runs on the processor, taking in a longer picture holds up a frame, and its memory is the game's own.
constexpr int kLongestSideInSoftware = 2048;

// Asks GL itself for the name of its renderer. If the function or the name cannot be had, the
// answer is no and the renderer's own limit stands.
bool glRunsInSoftware()
{
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    return name && (std::string_view(name).starts_with("llvmpipe") || std::string_view(name).starts_with("softpipe"));
}

} // namespace

int GpuPainter::longestSide() const
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&canvas_, &info);
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    return glRunsInSoftware() ? std::min(side, kLongestSideInSoftware) : side;
}

ImagePtr GpuPainter::imageOf(SharedSurface pixels)
{
    Texture texture(SDL_CreateTextureFromSurface(&canvas_, pixels.get()));
    if (!texture)
        return nullptr;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // Opacity is worked out now, while the pixels are at hand; the image keeps only the texture.
    return std::make_shared<const Image>(Image{.texture = std::move(texture), .opaque = isOpaque(*pixels)});
}

void GpuPainter::clear()
{
    SDL_SetRenderDrawColor(&canvas_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&canvas_);
}

void GpuPainter::paint(std::span<const Stroke> strokes, const Transform& toPixels)
{
    const Stroke* run = nullptr;
    for (const Stroke& stroke : strokes) {
        const bool newClip = !run || run->clip != stroke.clip;
        // The waiting quads must be drawn before the clip changes, or they would be cut by the
        // next run's. Strokes are never reordered, since later ones lie on top: images A, A, B, A
        // with the same clip and blend take three calls.
        if (run && (newClip || run->image != stroke.image || run->blend != stroke.blend))
            flush(*run);
        if (newClip) {
            const SDL_Rect clip = pixelsOf(*stroke.clip, toPixels);
            SDL_RenderSetClipRect(&canvas_, &clip);
        }
        add(*stroke.quad, toPixels);
        run = &stroke;
    }
    // The loop flushes a run only when another follows, so the last one is still waiting.
    if (run)
        flush(*run);
    SDL_RenderSetClipRect(&canvas_, nullptr);
}

bool GpuPainter::paintOn(SDL_Surface& surface, std::span<const Stroke> strokes, const Transform& toPixels)
{
    const Uint32 format = surface.format->format;
    const Texture target(SDL_CreateTexture(&canvas_, format, SDL_TEXTUREACCESS_TARGET, surface.w, surface.h));
    if (!target || SDL_SetRenderTarget(&canvas_, target.get()) != 0)
        return false;
    clear();
    paint(strokes, toPixels);
    // This reads whatever the canvas is drawing on, so it must come before the target is set back.
    // The surface's old contents are overwritten, with opaque black where no stroke fell.
    const bool read = SDL_RenderReadPixels(&canvas_, nullptr, format, surface.pixels, surface.pitch) == 0;
    SDL_SetRenderTarget(&canvas_, nullptr);
    return read;
}

void GpuPainter::add(const Quad& quad, const Transform& toPixels)
{
    const SDL_Color color{quad.color.red, quad.color.green, quad.color.blue, quad.opacity};
    const auto vertex = [&](Vec2 corner, float u, float v) {
        const Vec2 pixel = toPixels.apply(corner);
        return SDL_Vertex{{pixel.x, pixel.y}, color, {u, v}};
    };
    const auto [left, right, bottom, top] = quad.crop;
    const SDL_Vertex first = vertex(quad.corners[0], left, bottom);
    const SDL_Vertex opposite = vertex(quad.corners[2], right, top);
    // Two triangles share the diagonal from corner 0 to corner 2. With no index list their common
    // corners are repeated, so each quad adds six vertices.
    vertices_.insert(vertices_.end(), {first, vertex(quad.corners[1], right, bottom), opposite, first, opposite,
                                       vertex(quad.corners[3], left, top)});
}

void GpuPainter::flush(const Stroke& run)
{
    SDL_Texture* texture = run.image ? run.image->texture.get() : nullptr;
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer's
    // draw mode.
    if (texture)
        SDL_SetTextureBlendMode(texture, run.blend);
    else
        SDL_SetRenderDrawBlendMode(&canvas_, run.blend);
    SDL_RenderGeometry(&canvas_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    vertices_.clear();
}

} // namespace ombrevale
