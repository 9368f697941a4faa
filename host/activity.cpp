/*
 * Answers the game's lookups of Java methods from a table filled once in the constructor. The key
 * includes the JNI signature, so a method is found only if class path, name and signature all
 * match. Callbacks with and without a text argument are wrapped into one common shape.
 */
#include "host/activity.h"

#include "host/build_settings.h"

#include <fmt/core.h>

namespace ombrevale {
namespace {

constexpr char kActivity[] = OMBREVALE_PACKAGE "/AppActivity";
constexpr char kConnectivity[] = OMBREVALE_PACKAGE "/Connectivity";

} // namespace

Activity::Activity(std::filesystem::path dataFolder, bool online) : dataFolder_(std::move(dataFolder))
{
    // The answer is fixed at construction, as the flag is captured by value.
    methods_[{kConnectivity, "isConnectedToInternet", "()Z"}] = [online](std::string_view) { return online; };

    // These do nothing, yet they are registered so that a lookup finds a method instead of null.
    for (const char* name :
         {"showBannerAd", "hideBannerAd", "ShowFullScreenAd", "requestFullScreenAd", "requestRewardedVideo"})
        offer(name, [] {});
    // The virtual call waits inside the lambda: during this constructor playRewardedVideo is still
    // pure virtual.
    offer("ShowRewardedVideo", [this] { playRewardedVideo(); });
    for (const char* name : {"exitGamePopup", "exitGameAdPopup"})
        offer(name, [this] { askToExit(); });

    offer("rateUs", [this] {
        openPage("Thank you!", kRateAddress, "This edition has no page to rate it on.\nWe are glad that you like it!");
    });
    offer("moreApps",
          [this] { openPage("More games", kMoreAppsAddress, "This edition has no page\nof other games."); });
    // Both only tell where the picture lies and write nothing themselves. A relative name is
    // joined to the data folder, while an absolute one would replace it.
    for (const char* name : {"shareImage", "saveToGallery"})
        offerWithText(name, [this](std::string_view file) {
            showMessageBox("Picture saved", fmt::format("You will find it at\n{}", (dataFolder_ / file).string()));
        });
}

Host::Method Activity::findMethod(std::string_view classPath, std::string_view name, std::string_view signature)
{
    // The map's transparent comparison takes a tuple of views, so no strings are built for a
    // lookup.
    const auto found = methods_.find(std::tuple(classPath, name, signature));
    return found == methods_.end() ? nullptr : found->second;
}

void Activity::offer(std::string_view name, std::function<void()> method)
{
    // The text is ignored, and the false returned merely fills the place of a void result.
    methods_[Key(kActivity, name, "()V")] = [method = std::move(method)](std::string_view) {
        method();
        return false;
    };
}

void Activity::offerWithText(std::string_view name, std::function<void(std::string_view)> method)
{
    methods_[Key(kActivity, name, "(Ljava/lang/String;)V")] = [method = std::move(method)](std::string_view text) {
        method(text);
        return false;
    };
}

void Activity::openPage(std::string_view title, std::string_view address, std::string_view apology)
{
    if (address.empty())
        showMessageBox(title, apology);
    else
        openAddress(address);
}

} // namespace ombrevale
