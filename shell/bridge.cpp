/*
 * Passes requests to the Java side of the host and keeps the answer about rewarded videos. Calls
 * go through callHost(), which looks the method up by class, name and signature each time. Sharing
 * first captures the screen to a file and calls the host only once that is written.
 */
#include "shell/bridge.h"

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/renderer.h"

#include <fmt/core.h>

namespace ombrevale {
namespace {

constexpr std::string_view kConnectivityClassName = OMBREVALE_PACKAGE "/Connectivity";
constexpr std::string_view kVideoCompleted = "isVideoCompleted";
constexpr std::string_view kSharedPicture = "imageNameToSave.png";

// Something in the way is named along with its path; any other failure gets the general message at
// the end.
std::string whyNotSaved(const Written& saved)
{
    const auto inTheWay = [&](std::string_view what) {
        return fmt::format("There is {} in its way at\n{}", what, saved.where.string());
    };
    switch (saved.inTheWay) {
    case Written::InTheWay::Folder:
        return inTheWay("a folder");
    case Written::InTheWay::Fifo:
        return inTheWay("a named pipe");
    case Written::InTheWay::Socket:
        return inTheWay("a socket");
    case Written::InTheWay::Device:
        return inTheWay("a device");
    case Written::InTheWay::Nothing:
        break;
    }
    return "The disk is full or the data folder cannot be written.";
}

// False can mean either that the method was not found or that it answered false, so a missing
// connectivity check reads as being offline.
bool callHost(std::string_view classPath, std::string_view name, std::string_view signature, std::string_view text = {})
{
    const Host::Method method = engine().host().findMethod(classPath, name, signature);
    return method && method(text);
}

} // namespace

void BridgeClass::call(std::string_view method)
{
    callHost(AppActivityClassName, method, "()V");
}

void BridgeClass::call(std::string_view method, std::string_view text)
{
    callHost(AppActivityClassName, method, "(Ljava/lang/String;)V", text);
}

bool BridgeClass::isConnectedToInternet()
{
    return callHost(kConnectivityClassName, "isConnectedToInternet", "()Z");
}

void BridgeClass::shareImage()
{
    // The picture has the design area's shape, so the phone squeeze would distort it.
    Layer& root = engine().runningScene()->root();
    const Vec2 squeeze = root.scale();
    root.setScale(1);
    // The callback captures nothing, so it does not depend on the scene still being there when it
    // runs.
    engine().capture(kSharedPicture, [](const Written& saved) {
        if (saved)
            shareImage(kSharedPicture);
        else
            engine().host().showMessageBox("Picture not saved", whyNotSaved(saved));
    });
    root.setScale(squeeze);
}

void BridgeClass::showRewardedVideo()
{
    // Cleared before the video is shown, so that an earlier completion cannot count for this one.
    setRewardedVideoCompleted(false);
    call("ShowRewardedVideo");
}

void BridgeClass::setRewardedVideoCompleted(bool completed)
{
    engine().store().setBool(kVideoCompleted, completed);
}

bool BridgeClass::checkRewardedVideoCompleted()
{
    return engine().store().getBool(kVideoCompleted);
}

} // namespace ombrevale
