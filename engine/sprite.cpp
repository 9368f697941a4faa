/*
 * Draws a picture as one quad in the node's box, whole or cut off at a fraction of its height. Box
 * and crop shrink together, so the visible part is not squeezed.
 */
#include "engine/sprite.h"

#include "engine/draw_list.h"
#include "engine/engine.h"

namespace ombrevale {

void Sprite::setPicture(std::string_view name)
{
    setPicture(engine().pictures().get(name));
}

void Sprite::setPicture(PicturePtr picture)
{
    picture_ = std::move(picture);
    setSize(picture_ ? picture_->size() : Size{});
}

void Sprite::draw(DrawList& list, const Transform& toScene) const
{
    drawUpTo(1, list, toScene);
}

void Sprite::drawUpTo(float fraction, DrawList& list, const Transform& toScene) const
{
    if (!picture_)
        return;
    // At a fraction of 0.25 the crop runs from 1 up to 0.75, the picture's lowest quarter; flipped
    // vertically it runs from 0 to 0.25, its top quarter upside down.
    list.add({.corners = toScene.corners({0, 0, size().width, size().height * fraction}),
              .crop = {.left = flippedX_ ? 1.0f : 0.0f,
                       .right = flippedX_ ? 0.0f : 1.0f,
                       .bottom = flippedY_ ? 0.0f : 1.0f,
                       .top = flippedY_ ? fraction : 1 - fraction},
              .texture = picture_->texture(),
              .color = color(),
              .opacity = opacity(),
              .sprite = picture_.get()},
             globalZ());
}

} // namespace ombrevale
