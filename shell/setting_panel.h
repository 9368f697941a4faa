#pragma once

#include "engine/layer.h"
#include "shell/sprites.h"

namespace ombrevale {

/// A gear that unfolds a row of round buttons. On the title screen (`isMainscreenOpn` when it is built) it sits at the
/// bottom left; in the hub it sits at the top left, and its row starts with Home. The scene beneath sees its touches
/// too.
class SettingPanel : public Layer {
public:
    SettingPanel();

private:
    struct Button {
        Sprite* sprite;
        Vec2 openPosition;
        void (*act)(Sprite& button);
    };

    void addButton(std::string_view picture, void (*act)(Sprite& button));
    void settingPnlOpen();
    void settingPnlClose();
    /// The buttons set off one after another.
    void moveRow();
    bool onTouchBegan(const Touch& touch) override;

    const bool onTitle;
    Sprite& gear; ///< While it runs an action, the panel ignores the player.
    std::vector<Button> buttons;
    bool isOpen = false;
};

} // namespace ombrevale
