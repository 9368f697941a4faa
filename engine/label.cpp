/*
 * Draws a line of text as one textured quad, or two with a shadow.
 */
#include "engine/label.h"

#include "engine/draw_list.h"
#include "engine/engine.h"

namespace ombrevale {

void Label::setText(std::string_view text)
{
    line_ = engine().pictures().text(text, font_, fontSize_);
    // Without a picture the size is zero and draw adds nothing.
    setSize(line_ ? line_->size() : Size{});
}

void Label::draw(DrawList& list, const Transform& toScene) const
{
    if (!line_)
        return;
    const auto drawLine = [&](Vec2 offset, Color tint) {
        list.add({.corners = toScene.corners(Rect::at(offset, size())),
                  .texture = line_->texture(),
                  .color = tint,
                  .opacity = opacity()},
                 globalZ());
    };
    // The shadow goes first so that the text covers it.
    if (shadow_)
        drawLine(shadow_->offset, shadow_->color);
    drawLine({}, color());
}

} // namespace ombrevale
