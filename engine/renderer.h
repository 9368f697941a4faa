#pragma once

#include "engine/draw_list.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace ombrevale {

/// Whether a file was written. What stood in its way is told apart from a disk that is full or a folder that cannot be
/// written, which is all that is known of any other failure.
struct Written {
    enum class InTheWay { Nothing, Folder, Fifo, Socket, Device };

    bool done = false;
    InTheWay inTheWay = InTheWay::Nothing;
    /// What is in the way, when something is.
    std::filesystem::path where;

    explicit operator bool() const { return done; }
};

/// Keeps textures and draws quads. A texture is created when a scene first needs its picture and released when the last
/// node lets go of it; when to decode it in between is the renderer's choice.
class Renderer {
public:
    struct Text {
        TextureId texture = kNoTexture;
        Size size; ///< In design points.
    };

    virtual ~Renderer() = default;

    /// From a picture file of the assets. One that cannot be decoded draws nothing.
    [[nodiscard]] virtual TextureId createTexture(std::string_view picture) = 0;

    /// One line of white text, `fontSize` design points high.
    [[nodiscard]] virtual Text createText(std::string_view text, std::string_view font, float fontSize) = 0;

    virtual void releaseTexture(TextureId texture) = 0;

    /// Stretches the list's area over the whole view, on black. Showing the result is the host's business.
    virtual void draw(const DrawList& list) = 0;

    /// Draws the list into an upright PNG with alpha, of one pixel per design point. Writing the file may take longer
    /// than this call: `onDone` is told whether it was saved, on any thread.
    virtual void capture(const DrawList& list, const std::filesystem::path& file,
                         std::function<void(const Written&)> onDone) = 0;
};

} // namespace ombrevale
