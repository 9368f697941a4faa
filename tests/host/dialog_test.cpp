#include "host/desktop/desktop_host.h"

#include "engine/clock.h"
#include "engine/engine.h"
#include "host/file_assets.h"
#include "host/memory_store.h"
#include "host/silence.h"
#include "host/software_painter.h"
#include "shell/bridge.h"
#include "tests/host/support/process.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

namespace ombrevale::testing {
namespace {

/// The desktop's host under an engine, without a window.
class Dialogs : public ::testing::Test {
protected:
    /// The middle of a button that is this far from the left among the dialog's buttons, as fractions of the view.
    Vec2 button(std::size_t index, std::size_t count)
    {
        const DrawList& list = host.dialog()->drawList();
        const Vec2 centre = Rect::around(list.quads().last(count)[index].corners).centre();
        return {centre.x / list.area().width, centre.y / list.area().height};
    }

    void drag(Vec2 from, Vec2 to)
    {
        host.dialog()->touchDown(from);
        host.dialog()->touchUp(to);
        engine.step();
    }

    void wait(int steps)
    {
        for (; steps > 0; --steps) {
            if (Dialog* dialog = host.dialog())
                dialog->step();
            engine.step();
        }
    }

    Warn fail = [](std::string_view warning) { ADD_FAILURE() << warning; };
    FileAssets assets{OMBREVALE_ASSETS_DIR, fail};
    SoftwarePainter painter;
    SdlRenderer renderer{painter, OMBREVALE_ASSETS_DIR, fail, 0};
    Silence audio;
    MemoryStore store;
    DesktopHost host{{.surface = {450, 1000}}, assets, renderer, {}};
    Engine engine{{renderer, audio, store, assets, host}, 1};
};

TEST_F(Dialogs, TheCardRewardsAfterThreeSecondsUnlessItIsDismissed)
{
    BridgeClass::showRewardedVideo();
    wait(3 * kStepsPerSecond - 1);
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
    wait(1);
    EXPECT_TRUE(BridgeClass::checkRewardedVideoCompleted());
    EXPECT_FALSE(host.dialog());

    const std::function<void()> dismissals[] = {[&] { host.dialog()->backKey(); },
                                                [&] { drag(button(0, 1), button(0, 1)); }};
    for (const auto& dismiss : dismissals) {
        BridgeClass::showRewardedVideo();
        wait(3 * kStepsPerSecond - 1);
        dismiss();
        EXPECT_FALSE(host.dialog());
        wait(kStepsPerSecond);
        EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
    }
}

TEST_F(Dialogs, TheExitPromptShowsOnceAndEndsTheGameOnlyByAWholePressOnLeave)
{
    BridgeClass::exitGameAdPopup();
    BridgeClass::exitGameAdPopup();
    wait(30);
    const Vec2 stay = button(0, 2), leave = button(1, 2);
    drag(leave, stay);
    drag({0.5f, 0.95f}, leave);
    ASSERT_TRUE(host.dialog());
    drag(stay, stay);
    EXPECT_FALSE(host.dialog());
    EXPECT_FALSE(engine.hasEnded());

    BridgeClass::exitGameAdPopup();
    wait(30);
    drag(leave, leave);
    EXPECT_TRUE(engine.hasEnded());
}

TEST_F(Dialogs, MessagesShowInTurnAndEvenALongOneStaysOnTheScreen)
{
    host.showMessageBox("First", std::string(2000, 'x'));
    host.showMessageBox("Second", "");
    wait(30);
    for (const Quad& quad : host.dialog()->drawList().quads()) {
        const Rect box = Rect::around(quad.corners);
        EXPECT_TRUE(box.x >= 0 && box.y >= -0.5f && box.top() <= host.dialog()->drawList().area().height + 0.5f);
    }
    drag(button(0, 1), button(0, 1));
    ASSERT_TRUE(host.dialog());
    host.dialog()->backKey();
    EXPECT_FALSE(host.dialog());
}

TEST_F(Dialogs, AMethodIsFoundOnlyByItsClassItsNameAndItsSignatureTogether)
{
    const std::string_view connectivity = OMBREVALE_PACKAGE "/Connectivity";
    EXPECT_TRUE(host.findMethod(AppActivityClassName, "ShowFullScreenAd", "()V"));
    EXPECT_FALSE(host.findMethod(connectivity, "ShowFullScreenAd", "()V"));
    EXPECT_FALSE(host.findMethod(AppActivityClassName, "showFullScreenAd", "()V"));
    EXPECT_FALSE(host.findMethod(AppActivityClassName, "ShowFullScreenAd", "()Z"));

    EXPECT_TRUE(BridgeClass::isConnectedToInternet());
    DesktopHost offline({.offline = true}, assets, renderer, {});
    EXPECT_FALSE(offline.findMethod(connectivity, "isConnectedToInternet", "()Z")({}));
}

TEST_F(Dialogs, APageIsToldOfAsNotOpenedOnlyWhenItsOpenerIsMissingOrSaysSo)
{
    constexpr std::string_view kPage = "https://example.org/rate";
    const struct {
        const char* name;
        std::optional<int> exitStatus;
        bool toldOf;
    } openers[] = {
        {"none on the path", std::nullopt, true},
        {"one that finds no browser", 3, true},
        {"one that hands the page on", 0, false},
    };
    for (const auto& [name, exitStatus, toldOf] : openers) {
        SCOPED_TRACE(name);
        const ScratchFolder path;
        const std::filesystem::path asked = path / "asked", opener = path / "xdg-open";
        if (exitStatus) {
            writeFile(opener, fmt::format("#!/bin/sh\necho \"$1\" > {}\nexit {}\n", asked.string(), *exitStatus));
            std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        }
        const std::string ours = std::getenv("PATH");
        setenv("PATH", path.path().c_str(), 1);
        host.openAddress(kPage);
        setenv("PATH", ours.c_str(), 1);

        if (exitStatus)
            waitUntil([&] { return readFile(asked) == fmt::format("{}\n", kPage); }, "the opener to be given the page");
        if (toldOf) {
            waitUntil([&] { return host.dialog(); }, "the dialog");
            host.dialog()->backKey();
        } else {
            // Long enough for the opener to have ended, if the dialog is shown at all.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        EXPECT_FALSE(host.dialog());
    }
}

} // namespace
} // namespace ombrevale::testing
