#pragma once

#include "engine/geometry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ombrevale {

class Assets;
class Renderer;

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

/// A texture and its size in design points. It frees the texture when it goes, and must not outlive its renderer.
class Picture {
public:
    Picture(Renderer& renderer, std::string name, TextureId texture, Size size);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] TextureId texture() const { return texture_; }
    [[nodiscard]] Size size() const { return size_; }

private:
    TextureId texture_;
    Size size_;
    Renderer& renderer_;
    std::string name_;
};

using PicturePtr = std::shared_ptr<const Picture>;

/// Hands out one picture per file, for as long as somebody holds it.
class PictureCache {
public:
    PictureCache(Assets& assets, Renderer& renderer) : assets_(assets), renderer_(renderer) {}

    /// Null for an empty name or a missing file.
    [[nodiscard]] PicturePtr get(std::string_view name);

    /// A line of white text; not cached, and null for an empty text.
    [[nodiscard]] PicturePtr text(std::string_view text, std::string_view font, float fontSize);

private:
    Assets& assets_;
    Renderer& renderer_;
    std::map<std::string, std::weak_ptr<const Picture>, std::less<>> pictures_;
};

} // namespace ombrevale
