#pragma once

#include "host/sdl.h"
#include "host/warn.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>

namespace ombrevale {

/// The two fonts that lie among the assets, in any size.
class Fonts {
public:
    /// The lettering of the game's art. Every other name, "arial" among them, is Liberation Sans.
    static constexpr std::string_view kLettering = "Quicksand";

    Fonts(std::filesystem::path folder, Warn warn);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// In white: one line, or with a `wrapWidth` in pixels as many centred lines as it takes. Null for an empty text or
    /// a font that is missing.
    [[nodiscard]] Surface render(std::string_view text, std::string_view font, int pixelSize, int wrapWidth);

private:
    TTF_Font* open(std::string_view file);

    std::filesystem::path folder_;
    Warn warn_;
    std::map<std::string_view, Handle<TTF_Font, TTF_CloseFont>> fonts_;
};

} // namespace ombrevale
