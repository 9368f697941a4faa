#pragma once

#include "engine/layer.h"
#include "shell/sprites.h"

namespace ombrevale {

/// A board that slides in from the right over a dimmed screen, and leaves to the left with all that is on it. A popup
/// derives from it, adds its buttons, and decides when it starts to listen.
class SlidingPopup : public Layer {
protected:
    explicit SlidingPopup(std::string_view boardPicture);

    /// A picture that comes in with the board, to rest at this point.
    Sprite& slideIn(std::string_view picture, Vec2 rest);

    /// Slides every child out, then calls back and removes the popup.
    void closePopup(Callback gone);

    ColorLayer& dimLayer;
    Sprite& board; ///< Also the lock that its buttons share.
};

} // namespace ombrevale
