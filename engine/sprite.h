#pragma once

#include "engine/node.h"
#include "engine/picture.h"

#include <string_view>

namespace ombrevale {

/// A node that shows a picture and is as large as that picture. Without one it is empty, and its box holds nothing.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture = {}) { setPicture(picture); }

    /// A new picture brings its size.
    void setPicture(std::string_view name);
    void setPicture(PicturePtr picture);
    [[nodiscard]] std::string_view pictureName() const { return picture_ ? picture_->name() : std::string_view(); }

    /// Flipping mirrors the picture within its box, and not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

protected:
    void draw(DrawList& list, const Transform& toScene) const override;

    /// Draws the picture from its bottom up to this fraction of its height.
    void drawUpTo(float fraction, DrawList& list, const Transform& toScene) const;

private:
    PicturePtr picture_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace ombrevale
