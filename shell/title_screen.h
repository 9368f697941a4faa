#pragma once

#include "engine/layer.h"
#include "shell/sprites.h"

namespace ombrevale {

/// The title screen. A sponge wipes the game's name clean over and over while a broom and a mop work below; Play opens
/// the hub, and the back key asks the host for its exit prompt. Every fifth one comes with the rate popup.
class MainScreen : public Layer {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<MainScreen>(); }

    MainScreen();

private:
    void addFloorTools();
    void addTitle();
    void addPlayButton();

    void play();
    void polishTitle();
    bool onTouchBegan(const Touch& touch) override;
    void onBackKey() override;

    Sprite* title;
    Emitter* titleStars;
    Sprite* playButton; ///< The screen takes input only while this is available.
};

} // namespace ombrevale
