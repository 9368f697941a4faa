#pragma once

#include "engine/node.h"

#include <optional>
#include <string>

namespace ombrevale {

/// One line of text in a system font, centred on its position.
class Label : public Node {
public:
    Label(std::string font, float fontSize) : font_(std::move(font)), fontSize_(fontSize) {}

    void setText(std::string_view text);

    void setShadow(Color color, Vec2 offset) { shadow_ = {color, offset}; }

private:
    struct Shadow {
        Color color;
        Vec2 offset;
    };

    void draw(DrawList& list, const Transform& toScene) const override;

    std::string font_;
    float fontSize_;
    PicturePtr line_;
    std::optional<Shadow> shadow_;
};

} // namespace ombrevale
