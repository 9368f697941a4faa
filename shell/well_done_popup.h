#pragma once

#include "engine/layer.h"
#include "shell/sprites.h"

namespace ombrevale {

/// The reward for a finished task. It stays out of sight while the big sparkle plays, then springs open with a fanfare
/// and swallows every touch. Continue goes back to the hub.
class WellDonePopup : public Layer {
public:
    WellDonePopup();

private:
    struct Bottle {
        Sprite* sprite;
        Emitter* spray;
    };

    void addBottle(Sprite& panel, Vec2 position, Vec2 nozzle, bool mirrored);
    void PopupEnter();
    void celebrate();
    bool onTouchBegan(const Touch& touch) override;

    Layer& container;
    Sprite* rays;
    std::vector<Bottle> sprayBottles;
    Sprite* sponge;
    Sprite* continueButton;
};

} // namespace ombrevale
