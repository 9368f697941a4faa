/*
 * Builds a gear with a row of buttons folded up behind it, and unfolds or folds that row on touch.
 * The constructor fixes the layout from `isMainscreenOpn` and leaves the buttons at the gear, busy
 * and scaled to nothing. `moveRow` serves both directions by reading `isOpen`, so the flag is set
 * before the call. The gear's own action is the lock: `onTouchBegan` ignores the player while one
 * runs.
 */
#include "shell/setting_panel.h"

#include "shell/bridge.h"
#include "shell/controls.h"
#include "shell/globals.h"
#include "shell/router.h"
#include "shell/screen.h"
#include "shell/sounds.h"
#include "shell/state.h"

namespace ombrevale {
namespace {

constexpr std::string_view kGearAtRest = "SettingBtn_1.png";
constexpr std::string_view kGearTurning = "SettingBtn_2.png";
constexpr Vec2 kButtonSpacing{95, 0};
constexpr float kFlightSeconds = 0.5f;

Vec2 gearPosition(bool onTitle)
{
    return {60, onTitle ? 100 : byShape(969.f, 713.f) + topEdgeLift()};
}

std::string_view soundPicture()
{
    return Music == 1 ? "setting_Sound_On.png" : "setting_Sound_Off.png";
}

void goHome(Sprite&)
{
    engine().replaceScene(LoadingScreen::createScene(kTitleScene, true));
}

void switchSound(Sprite& button)
{
    // The flag changes first, because `soundPicture` and the choice of volume below both read it.
    Music = Music == 1 ? 0 : 1;
    button.setPicture(soundPicture());
    if (Music == 1)
        restoreSound();
    else
        silenceSound();
}

template <void (*hostCall)()>
void askHost(Sprite& button)
{
    lockForASecond(button);
    hostCall();
}

} // namespace

SettingPanel::SettingPanel()
    : onTitle(isMainscreenOpn), gear(createSprite(*this, kGearAtRest, gearPosition(onTitle), 2))
{
    if (!onTitle)
        addButton("setting_Home.png", goHome);
    addButton(soundPicture(), switchSound);
    addButton("setting_Rate.png", askHost<BridgeClass::rateUs>);
    addButton("setting_Share.png", askHost<BridgeClass::shareImage>);
    addButton("setting_MoreApp.png", askHost<BridgeClass::moreApps>);

    after(kInputOpensAfter, [this] { registerTouch(); });
}

void SettingPanel::addButton(std::string_view picture, void (*act)(Sprite&))
{
    Sprite& sprite = place(*this, {picture, gear.position(), {.scale = {0, 0}}});
    sprite.set(State::Busy);
    // The row grows from the gear in steps of 95: with the gear at x 60, the buttons open at 155,
    // 250, 345 and so on.
    const Vec2 neighbour = buttons.empty() ? gear.position() : buttons.back().openPosition;
    buttons.push_back({&sprite, neighbour + kButtonSpacing, act});
}

void SettingPanel::settingPnlOpen()
{
    isOpen = true;
    moveRow();
    gear.setPicture(kGearTurning);
    // This must last as long as the row is moving. In the hub the fifth button waits 0.5 s and
    // flies 0.5 s, which takes up the whole second.
    gear.run(sequence(delay(1), call([this] { gear.setPicture(kGearAtRest); })));
}

void SettingPanel::settingPnlClose()
{
    isOpen = false;
    moveRow();
    gear.setPicture(kGearTurning);
    gear.run(sequence(delay(1.2f), call([this] { gear.setPicture(kGearAtRest); })));
}

void SettingPanel::moveRow()
{
    const float arc = onTitle ? 50 : -50; // Away from the edge of the screen.
    // Set on arrival. While the row folds, a button is still available until it is home, and the
    // gear's action keeps it from being pressed.
    const State arrived = isOpen ? State::Available : State::Busy;
    float wait = 0;
    for (const Button& button : buttons) {
        wait += 0.1f;
        button.sprite->run(sequence(delay(wait),
                                    together(hop(kFlightSeconds, arc), scaleTo(kFlightSeconds, isOpen ? 1.f : 0.f),
                                             rotateBy(kFlightSeconds, isOpen ? 360 : -360),
                                             moveTo(kFlightSeconds, isOpen ? button.openPosition : gear.position())),
                                    call([sprite = button.sprite, arrived] { sprite->set(arrived); })));
    }
}

bool SettingPanel::onTouchBegan(const Touch& touch)
{
    if (gear.runsAction())
        return true;

    for (const Button& button : buttons) {
        if (button.sprite->is(State::Available) && touches(touch, *button.sprite)) {
            TapItem();
            // An idle action, there to lock the panel for 0.4 s after a button is pressed.
            gear.run(delay(0.4f));
            button.act(*button.sprite);
            return true;
        }
    }

    const bool onGear = touches(touch, gear);
    if (onGear)
        TapItem();
    // An open row folds at a touch anywhere that hit no available button; a closed one needs the
    // gear.
    if (isOpen)
        settingPnlClose();
    else if (onGear)
        settingPnlOpen();
    return true;
}

} // namespace ombrevale
