/*
 * Carries the player from one scene to the next by way of a loading screen. A constructor decides
 * whether an advertisement will be shown and sets the label; a second later the remove method
 * calls the host, and leave runs the actual switch after one more second. Both loading scenes end
 * in switchTo, which pops, or replaces the scene with what the scene table builds.
 */
#include "shell/router.h"

#include "engine/host.h"
#include "shell/bridge.h"
#include "shell/screen.h"
#include "shell/sprites.h"

namespace ombrevale {
namespace {

constexpr std::string_view kPermissionShown = "isTrakingPermissionShown";
constexpr std::string_view kPlainStatus = "Resources are";

constexpr int kDots = 3;
constexpr float kDotSpacing = 15;
constexpr float kDotBeat = 0.2f;

// It must be set before the first switch, since switchTo calls it without a check; GameApplication
// does so in its constructor.
SceneTable sceneTable = nullptr;

void switchTo(int sceneIndex)
{
    // Popping only leads back if the loading scene was pushed on top of the scene to return to.
    if (sceneIndex == kPreviousScene)
        engine().popScene();
    else if (ScenePtr scene = sceneTable(sceneIndex))
        engine().replaceScene(std::move(scene));
}

} // namespace

void setSceneTable(SceneTable table)
{
    sceneTable = table;
}

LoadingLayer::LoadingLayer()
{
    applyPhoneSqueeze(*this);
    createSpriteBG(*this, "LoadingScreen.png", designCentre());

    statusLabel = &add<Label>("arial", 50.0f);
    statusLabel->setPosition(centred(byShape(401.0f, 316.0f)));
    statusLabel->setShadow(kBlack, {2, -2});

    createSprite(*this, "LoadingText.png", byShape(Vec2{359, 341}, Vec2{487, 256}));
    for (int i = 0; i < kDots; ++i) {
        const auto dot = static_cast<float>(i);
        // Every dot has the same 0.8 s cycle, so they stay in step: the first appears after 0.2 s,
        // the second after 0.4 s and the third after 0.6 s, and all vanish together.
        createSprite(*this, "LoadingTextDot.png", byShape(Vec2{469, 332}, Vec2{597, 247}) + Vec2{kDotSpacing * dot, 0})
            .run(forever(fadeOut(0), delay(kDotBeat * (dot + 1)), fadeIn(0), delay(kDotBeat * (kDots - dot))));
    }
}

void LoadingLayer::leave(Callback switchStep)
{
    // The label takes as long to shrink as the switch waits, so it is gone just as the scene
    // changes.
    statusLabel->run(scaleTo(1, 0));
    after(1, std::move(switchStep));
}

ScenePtr LoadingScreen::createScene(int sceneIndex, bool withAd)
{
    return sceneOf<LoadingScreen>(sceneIndex, withAd);
}

LoadingScreen::LoadingScreen(int index, bool withAd)
    : sceneIndex(index), showAd(withAd && BridgeClass::isConnectedToInternet())
{
    statusLabel->setText(showAd ? "Ad is" : kPlainStatus);
    after(1, [this] { removeLoadingScreen(); });
}

void LoadingScreen::removeLoadingScreen()
{
    if (!engine().store().getBool(kPermissionShown)) {
        engine().store().setBool(kPermissionShown, true);
        BridgeClass::requestTrakingPermission();
    }
    if (showAd)
        BridgeClass::showFullScreenAd();
    leave([this] {
        if (showAd) {
            BridgeClass::showBannerAd();
            BridgeClass::requestFullScreenAd();
        }
        // The switch comes last because it can take this scene away, and the lines above still
        // read its members.
        switchTo(sceneIndex);
    });
}

ScenePtr LoadingVideo::createScene(int sceneIndex, bool withVideo)
{
    return sceneOf<LoadingVideo>(sceneIndex, withVideo);
}

LoadingVideo::LoadingVideo(int index, bool withVideo)
    : sceneIndex(index), showVideo(withVideo && BridgeClass::isConnectedToInternet())
{
    // The label follows what was asked for, not the connection, so it names the video even when
    // only the message appears.
    statusLabel->setText(withVideo ? "Video Ad is" : kPlainStatus);
    if (withVideo) {
        // Even when no video follows: an earlier one must not reward this attempt.
        BridgeClass::setRewardedVideoCompleted(false);
        if (!showVideo)
            engine().host().showMessageBox(
                "Whoops!", "SLOW or NO INTERNET\nPlease check your internet connection and try again...");
    }
    after(1, [this] { removeLoadingVideo(); });
}

void LoadingVideo::removeLoadingVideo()
{
    if (showVideo)
        BridgeClass::showRewardedVideo();
    leave([this] {
        if (showVideo) {
            BridgeClass::showBannerAd();
            BridgeClass::requestRewardedVideo();
        }
        // These indices differ from the router's and must be translated: 0 becomes 32, 1 becomes
        // 30, and 31 stays 31. Any other value leaves this screen up.
        if (sceneIndex == kToTitle)
            switchTo(kTitleScene);
        else if (sceneIndex == kBack)
            switchTo(kPreviousScene);
        else if (sceneIndex == kToHub)
            switchTo(kHubScene);
    });
}

} // namespace ombrevale
