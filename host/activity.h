#pragma once

#include "engine/host.h"

#include <map>
#include <string>
#include <tuple>

namespace ombrevale {

/// What our hosts have in common: the static methods of `AppActivity` and `Connectivity` that the game looks up.
/// Banners and interstitials show nothing, and the network is never used.
class Activity : public Host {
public:
    Activity(std::filesystem::path dataFolder, bool online);
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    [[nodiscard]] Method findMethod(std::string_view classPath, std::string_view name,
                                    std::string_view signature) override;
    [[nodiscard]] std::filesystem::path writableFolder() const override { return dataFolder_; }

protected:
    /// Calls `callSetRewardedVideoCompleted` if the video is watched to its end.
    virtual void playRewardedVideo() = 0;
    /// Calls `callBackOnKeyBack` if the player agrees.
    virtual void askToExit() = 0;

private:
    /// Class path, name and signature.
    using Key = std::tuple<std::string, std::string, std::string>;

    void offer(std::string_view name, std::function<void()> method);
    void offerWithText(std::string_view name, std::function<void(std::string_view)> method);
    void openPage(std::string_view title, std::string_view address, std::string_view apology);

    std::filesystem::path dataFolder_;
    std::map<Key, Method, std::less<>> methods_;
};

} // namespace ombrevale
