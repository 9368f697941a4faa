#pragma once

#include "engine/layer.h"
#include "shell/sprites.h"

namespace ombrevale {

/// The board that lists the room's jobs and ticks those that are done. It swallows every touch until it is closed.
class CheckListPopup : public Layer {
public:
    CheckListPopup();

    /// What it shows when it opens. It appears all at once, and loading these then would hold up a frame.
    [[nodiscard]] static std::vector<PicturePtr> openingPictures();

private:
    bool onTouchBegan(const Touch& touch) override;

    Sprite* closeButton;
};

/// The button that opens it, in the top right corner and this much higher on a tall screen.
Sprite& addCheckListThumb(Node& parent, float lift, int z);

} // namespace ombrevale
