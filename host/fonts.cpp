/*
 * Turns text into white bitmaps with SDL_ttf. A font is opened when first asked for and kept until
 * the end, and `render` sets its size anew each time, so one face serves all sizes.
 */
#include "host/fonts.h"

#include "host/regular_file.h"

#include <fmt/core.h>

namespace ombrevale {

Fonts::Fonts(std::filesystem::path folder, Warn warn) : folder_(std::move(folder)), warn_(std::move(warn))
{
    TTF_Init();
}

Fonts::~Fonts()
{
    // The map would otherwise outlive this body, and its fonts would be closed after SDL_ttf had
    // quit.
    fonts_.clear();
    TTF_Quit();
}

Surface Fonts::render(std::string_view text, std::string_view font, int pixelSize, int wrapWidth)
{
    TTF_Font* face = open(font == kLettering ? "Quicksand-Bold.ttf" : "LiberationSans-Regular.ttf");
    if (!face || TTF_SetFontSize(face, pixelSize) != 0)
        return nullptr;
    constexpr SDL_Color kWhiteInk{255, 255, 255, SDL_ALPHA_OPAQUE};
    const std::string terminated(text);
    TTF_SetFontWrappedAlign(face, TTF_WRAPPED_ALIGN_CENTER);
    const Surface lines(wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(face, terminated.c_str(), kWhiteInk, wrapWidth)
                                      : TTF_RenderUTF8_Blended(face, terminated.c_str(), kWhiteInk));
    // SDL_ttf pads its rows, and a bitmap's are not.
    return Surface(lines ? SDL_ConvertSurfaceFormat(lines.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

TTF_Font* Fonts::open(std::string_view file)
{
    // The key is only a view of the name, so `file` must outlive the map, as the literals in
    // `render` do. A font that fails stays as a null entry, and is warned of once.
    const auto [font, isNew] = fonts_.try_emplace(file);
    if (isNew) {
        if (const std::filesystem::path path = folder_ / file; isRegularFile(path))
            font->second.reset(TTF_OpenFont(path.c_str(), 1));
        if (!font->second)
            warn_(fmt::format("{} is missing or damaged", file));
    }
    return font->second.get();
}

} // namespace ombrevale
