#pragma once

#include "engine/label.h"
#include "engine/layer.h"

namespace ombrevale {

// Scene indices. 0 to 20 are the tasks, by task index.
inline constexpr int kPreviousScene = 30;
inline constexpr int kHubScene = 31;
inline constexpr int kTitleScene = 32;

/// Builds the scene for an index, or gives null when there is none. The library hands it in, so that the shell need not
/// know the scenes.
using SceneTable = ScenePtr (*)(int sceneIndex);
void setSceneTable(SceneTable table);

/// What the two loading scenes share: they show for two seconds, ask the host for something after the first, and then
/// make way.
class LoadingLayer : public Layer {
protected:
    LoadingLayer();

    /// Shrinks the label, and runs the switch a second later.
    void leave(Callback switchStep);

    Label* statusLabel;
};

/// The scene router: every change of scene goes through this loading screen. Put it on the stack, and it replaces
/// itself with the scene for its index, or pops for `kPreviousScene`. For an index without a scene it stays.
class LoadingScreen : public LoadingLayer {
public:
    /// The advertisement is shown only if the host has a connection now.
    [[nodiscard]] static ScenePtr createScene(int sceneIndex, bool withAd);

    LoadingScreen(int index, bool withAd);

private:
    void removeLoadingScreen();

    int sceneIndex;
    bool showAd;
};

/// The router's twin for the places that offer a rewarded video first. It has scene indices of its own.
class LoadingVideo : public LoadingLayer {
public:
    static constexpr int kToTitle = 0;
    static constexpr int kBack = 1;
    static constexpr int kToHub = 31;

    /// Without a connection the player gets a message in place of the video.
    [[nodiscard]] static ScenePtr createScene(int sceneIndex, bool withVideo);

    LoadingVideo(int index, bool withVideo);

private:
    void removeLoadingVideo();

    int sceneIndex;
    bool showVideo;
};

} // namespace ombrevale
