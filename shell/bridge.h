#pragma once

#include <string_view>

namespace ombrevale {

inline constexpr std::string_view AppActivityClassName = OMBREVALE_PACKAGE "/AppActivity";

/// The game's side of the host activity, which owns advertisements, sharing, store links and the exit prompt. Each call
/// looks its method up by name, and does nothing when the host does not have it.
class BridgeClass {
public:
    BridgeClass() = delete;

    static void showBannerAd() { call("showBannerAd"); }
    static void hideBannerAd() { call("hideBannerAd"); }
    static void showFullScreenAd() { call("ShowFullScreenAd"); }
    static void requestFullScreenAd() { call("requestFullScreenAd"); }
    static void requestRewardedVideo() { call("requestRewardedVideo"); }
    static void moreApps() { call("moreApps"); }
    static void rateUs() { call("rateUs"); }
    static void exitGamePopup() { call("exitGamePopup"); }
    static void exitGameAdPopup() { call("exitGameAdPopup"); }
    static void shareImage(std::string_view fileName) { call("shareImage", fileName); }
    static void saveToGallery(std::string_view fileName) { call("saveToGallery", fileName); }

    /// Saves a picture of the running scene in the writable folder and hands its name to the host.
    static void shareImage();

    /// False when the host cannot tell.
    [[nodiscard]] static bool isConnectedToInternet();

    /// Forgets any earlier video first. The host reports one that was watched to its end.
    static void showRewardedVideo();
    static void setRewardedVideoCompleted(bool completed = true);
    [[nodiscard]] static bool checkRewardedVideoCompleted();

    /// No host asks for this permission.
    static void requestTrakingPermission() {}

private:
    static void call(std::string_view method);
    static void call(std::string_view method, std::string_view text);
};

} // namespace ombrevale
