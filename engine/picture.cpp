/*
 * Makes shared pictures from files and from lines of text. The cache keeps only weak pointers, so
 * a picture's texture is released with its last holder, and a later request for that name creates
 * it again.
 */
#include "engine/picture.h"

#include "engine/assets.h"
#include "engine/renderer.h"

namespace ombrevale {

Picture::Picture(Renderer& renderer, std::string name, TextureId texture, Size size)
    : texture_(texture), size_(size), renderer_(renderer), name_(std::move(name))
{
}

Picture::~Picture()
{
    renderer_.releaseTexture(texture_);
}

PicturePtr PictureCache::get(std::string_view name)
{
    if (name.empty())
        return nullptr;
    if (const auto known = pictures_.find(name); known != pictures_.end())
        if (PicturePtr picture = known->second.lock())
            return picture;

    // Asked before the texture is created, so a missing file leaves no texture behind to release.
    const std::optional<Size> size = assets_.pictureSize(name);
    if (!size)
        return nullptr;
    auto picture = std::make_shared<const Picture>(renderer_, std::string(name), renderer_.createTexture(name), *size);
    // An expired entry may still stand under this name; a plain insert would leave it there.
    pictures_.insert_or_assign(picture->name(), picture);
    return picture;
}

PicturePtr PictureCache::text(std::string_view text, std::string_view font, float fontSize)
{
    if (text.empty())
        return nullptr;
    const Renderer::Text line = renderer_.createText(text, font, fontSize);
    if (line.texture == kNoTexture)
        return nullptr;
    return std::make_shared<const Picture>(renderer_, std::string(text), line.texture, line.size);
}

} // namespace ombrevale
