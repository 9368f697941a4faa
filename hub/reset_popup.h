#pragma once

#include "shell/sliding_popup.h"

namespace ombrevale {

/// Comes when every job is done. The player starts again with a neglected room, or closes it and goes on decorating.
class ResetPopup : public SlidingPopup {
public:
    /// `onClosed` is called when it has slid out.
    explicit ResetPopup(Callback onClosed);

private:
    bool onTouchBegan(const Touch& touch) override;

    Sprite& closeButton;
    Sprite& resetButton;
    Callback closed;
};

} // namespace ombrevale
