#pragma once

#include "engine/geometry.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace ombrevale {

/// The least that the application asks of its drawing surface.
struct SurfaceAttributes {
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int multisamples = 0;
};

/// The program that the game runs inside: its view, its dialogs, its log and the static methods it offers by name.
class Host {
public:
    /// Takes the text argument, if its signature has one, and yields the boolean result, or false if there is none.
    using Method = std::function<bool(std::string_view argument)>;

    virtual ~Host() = default;

    /// Opens the view unless it is open already, and tells its size. Called before anything is asked of the renderer.
    [[nodiscard]] virtual Size openView(std::string_view title, const SurfaceAttributes& attributes) = 0;

    /// Empty when the host has no such method. The class path is slash-separated; a signature reads "()V" or "()Z".
    [[nodiscard]] virtual Method findMethod(std::string_view classPath, std::string_view name,
                                            std::string_view signature) = 0;

    /// Returns at once; the box may be shown later.
    virtual void showMessageBox(std::string_view title, std::string_view text) = 0;

    virtual void openAddress(std::string_view address) = 0;

    [[nodiscard]] virtual std::filesystem::path writableFolder() const = 0;

    /// A debug line, not meant for the player.
    virtual void log(std::string_view tag, std::string_view line) = 0;
};

} // namespace ombrevale
