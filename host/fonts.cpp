#include "host/fonts.h"

#include <fmt/core.h>

namespace ombrevale {

Fonts::Fonts(std::filesystem::path folder, Warn warn) : folder_(std::move(folder)), warn_(std::move(warn))
{
    TTF_Init();
}

Fonts::~Fonts()
{
    fonts_.clear();
    TTF_Quit();
}

Surface Fonts::render(std::string_view text, std::string_view font, int pixelSize)
{
    TTF_Font* face = open(font == kLettering ? "Quicksand-Bold.ttf" : "LiberationSans-Regular.ttf");
    if (!face || TTF_SetFontSize(face, pixelSize) != 0)
        return nullptr;
    return Surface(TTF_RenderUTF8_Blended(face, std::string(text).c_str(), {255, 255, 255, 255}));
}

TTF_Font* Fonts::open(std::string_view file)
{
    const auto [font, isNew] = fonts_.try_emplace(file);
    if (isNew) {
        font->second.reset(TTF_OpenFont((folder_ / file).c_str(), 1));
        if (!font->second)
            warn_(fmt::format("{} is missing or damaged", file));
    }
    return font->second.get();
}

} // namespace ombrevale
