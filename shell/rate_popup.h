#pragma once

#include "shell/sliding_popup.h"

namespace ombrevale {

/// Asks the player to rate the game. It swallows every touch from the moment it is built until it has slid out.
class RatePopup : public SlidingPopup {
public:
    RatePopup();

private:
    bool onTouchBegan(const Touch& touch) override;

    Sprite& rateButton;
    Sprite& laterButton;
};

} // namespace ombrevale
