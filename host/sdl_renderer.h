#pragma once

#include "engine/renderer.h"
#include "host/fonts.h"
#include "host/painter.h"
#include "host/textures.h"

namespace ombrevale {

/// The game's renderer, in a window or without one. It keeps the textures, leaves out what is hidden, and has its
/// painter draw the rest.
class SdlRenderer : public Renderer {
public:
    /// With no `decoders`, nothing goes on in the background: a picture is decoded when it is first drawn, and a
    /// capture is saved before the call returns.
    SdlRenderer(Painter& painter, const std::filesystem::path& assets, const Warn& warn, unsigned decoders);

    [[nodiscard]] TextureId createTexture(std::string_view picture) override { return textures_.add(picture); }
    [[nodiscard]] Text createText(std::string_view text, std::string_view font, float fontSize) override;
    void releaseTexture(TextureId texture) override { textures_.remove(texture); }
    void draw(const DrawList& list) override;
    void capture(const DrawList& list, const std::filesystem::path& file,
                 std::function<void(const Written&)> onDone) override;

    /// Like `createText`, in centred lines of at most `width` points.
    [[nodiscard]] Text createParagraph(std::string_view text, std::string_view font, float fontSize, float width);

    /// The part of the screen that lists are stretched over, in pixels.
    void setView(const SDL_Rect& view);

    /// Like `draw`, but on top of what is there.
    void drawOver(const DrawList& list);

    /// Before a scene's first frame: waits for all its pictures, so that none holds up a later frame.
    void loadScene();

    /// The list stretched over an opaque bitmap of that size. Null if it cannot be drawn.
    [[nodiscard]] Surface snapshot(const DrawList& list, int width, int height);

private:
    /// A large picture of the last frame.
    struct Backdrop {
        TextureId texture;
        Size size;
        ImagePtr image;
    };

    [[nodiscard]] Surface painted(const DrawList& list, int width, int height);
    [[nodiscard]] std::span<const Stroke> strokesOf(const DrawList& list);
    [[nodiscard]] const Image* imageOf(const Quad& quad, const DrawList& list);
    [[nodiscard]] const Backdrop* predecessorOf(const Quad& quad, const DrawList& list) const;

    Painter& painter_;
    Fonts fonts_;
    Textures textures_;
    bool worksInBackground_;
    std::jthread saver_;
    SDL_Rect view_{};
    std::vector<Stroke> strokes_;
    std::vector<Rect> covers_;
    std::vector<Backdrop> backdrops_;
    std::vector<Backdrop> lastBackdrops_;
};

} // namespace ombrevale
