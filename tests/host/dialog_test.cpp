/*
 * Tests the desktop host's dialogs inside the test process, with a software painter, a store in
 * memory and no window. A test raises a dialog through BridgeClass or the host, then moves time on
 * by hand with wait and drag, so durations are counted in steps and not on a clock. Buttons are
 * found from what the dialog has drawn, so a dialog must be up when one is looked for. The tests
 * of page openers start real child processes, and tell from the host's dialog or from hasChildren
 * that one has ended.
 */
#include "host/desktop/desktop_host.h"

#include "engine/clock.h"
#include "engine/engine.h"
#include "host/file_assets.h"
#include "host/memory_store.h"
#include "host/silence.h"
#include "host/software_painter.h"
#include "shell/bridge.h"
#include "tests/host/support/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;

/// Whether a process that this one started is still to be reaped.
bool hasChildren()
{
    // WNOWAIT leaves an ended child for the host to reap, and WNOHANG returns at once. The call
    // gives 0 while there is a child at all, running or ended, and fails only when there is none.
    siginfo_t child{};
    return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0;
}

/// The desktop's host under an engine, without a window.
class Dialogs : public ::testing::Test {
protected:
    /// The middle of a button that is this far from the left among the dialog's buttons, as fractions of the view.
    Vec2 button(std::size_t index, std::size_t count)
    {
        // The buttons are the last quads drawn, from left to right: of two, index 0 is the last
        // but one and index 1 the last. Needs an open dialog.
        const DrawList& list = host.dialog()->drawList();
        // In an area 400 wide, a centre at x = 100 gives 0.25, the form in which the dialog takes
        // touches.
        const Vec2 centre = Rect::around(list.quads().last(count)[index].corners).centre();
        return {centre.x / list.area().width, centre.y / list.area().height};
    }

    // A press at one place and a release at another; with both the same it is a whole press. The
    // engine steps once afterwards, so that a choice such as leaving can take effect before the
    // test looks.
    void drag(Vec2 from, Vec2 to)
    {
        host.dialog()->touchDown(from);
        host.dialog()->touchUp(to);
        engine.step();
    }

    // The dialog is asked for anew in each round, as it may close during the wait or give way to
    // the next one. With none up, only the engine steps.
    void wait(int steps)
    {
        for (; steps > 0; --steps) {
            if (Dialog* dialog = host.dialog())
                dialog->step();
            engine.step();
        }
    }

    // Turns any warning of the assets or the renderer into a failure. It stands before both
    // because members are built in the order of their declaration.
    Warn fail = [](std::string_view warning) { ADD_FAILURE() << warning; };
    FileAssets assets{OMBREVALE_ASSETS_DIR, fail};
    SoftwarePainter painter;
    SdlRenderer renderer{painter, OMBREVALE_ASSETS_DIR, fail, 0};
    Silence audio;
    MemoryStore store;
    ScratchFolder data;
    /// What each message box has said, as title and text.
    std::vector<std::pair<std::string, std::string>> echoed;
    // The last argument takes the place of a real message box and writes to echoed, which is
    // declared above so that it outlives the host.
    DesktopHost host{{.surface = {450, 1000}, .dataFolder = data.path()},
                     assets,
                     renderer,
                     {},
                     [this](std::string_view title, std::string_view text) { echoed.emplace_back(title, text); }};
    // Built from the members above, so it has to come after them; being last, it is also destroyed
    // first.
    Engine engine{{renderer, audio, store, assets, host}, 1};
};

TEST_F(Dialogs, TheCardRewardsAfterThreeSecondsUnlessItIsDismissed)
{
    BridgeClass::showRewardedVideo();
    // One step short of the reward. At 60 steps a second, say, 179 steps must bring nothing and
    // the 180th the reward.
    wait(3 * kStepsPerSecond - 1);
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
    wait(1);
    EXPECT_TRUE(BridgeClass::checkRewardedVideoCompleted());
    EXPECT_FALSE(host.dialog());

    const std::function<void()> dismissals[] = {[&] { host.dialog()->backKey(); },
                                                [&] { drag(button(0, 1), button(0, 1)); }};
    // Each dismissal comes at the last step before the reward. The second's wait afterwards shows
    // that no reward arrives late, and that the one earned above is not counted again.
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
    // Asked for twice, yet one press on the first button below leaves no dialog, so the second
    // request must not be queued.
    BridgeClass::exitGameAdPopup();
    BridgeClass::exitGameAdPopup();
    wait(30);
    // Read once and used again for the second prompt, which has had the same 30 steps when it is
    // pressed.
    const Vec2 stay = button(0, 2), leave = button(1, 2);
    // Neither a press that slides off the leave button nor one that begins beside the buttons and
    // ends on it may count.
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
    // One word of 2000 letters, so there is no space at which a line could be broken.
    host.showMessageBox("First", std::string(2000, 'x'));
    host.showMessageBox("Second", "");
    wait(30);
    for (const Quad& quad : host.dialog()->drawList().quads()) {
        const Rect box = Rect::around(quad.corners);
        // Allows half a unit of overhang at both ends of the height, and none at the left.
        EXPECT_TRUE(box.x >= 0 && box.y >= -0.5f && box.top() <= host.dialog()->drawList().area().height + 0.5f);
    }
    drag(button(0, 1), button(0, 1));
    // The second message must be up as soon as the first is closed, and nothing may follow it.
    ASSERT_TRUE(host.dialog());
    host.dialog()->backKey();
    EXPECT_FALSE(host.dialog());
}

TEST_F(Dialogs, SharingTellsWhereThePictureIsOrWhatStandsInItsPlaceOnceAndLeavesThatAlone)
{
    const std::filesystem::path picture = data / "imageNameToSave.png";
    // Appends to the file name itself, giving "imageNameToSave.png-new" beside the picture; /=
    // would have named an entry within it.
    std::filesystem::path unfinished = picture;
    unfinished += "-new";
    const auto inTheWay = [&](std::string_view what, const std::filesystem::path& where) {
        return std::pair<std::string, std::string>("Picture not saved",
                                                   fmt::format("There is {} in its way at\n{}", what, where.string()));
    };
    // Each case plants something at one of the two paths. After sharing, left is the type of file
    // expected at the picture's own path, and told the one message expected.
    const struct {
        const char* name;
        std::function<void()> plant;
        std::filesystem::file_type left;
        std::pair<std::string, std::string> told;
    } cases[] = {
        {"nothing",
         [] {},
         std::filesystem::file_type::regular,
         {"Picture saved", fmt::format("You will find it at\n{}", picture.string())}},
        {"a folder", [&] { std::filesystem::create_directory(picture); }, std::filesystem::file_type::directory,
         inTheWay("a folder", picture)},
        // Which it replaces, as it would a picture, without looking where it leads.
        {"a link to a folder",
         [&] {
             std::filesystem::create_directory(data / "elsewhere");
             std::filesystem::create_directory_symlink(data / "elsewhere", picture);
         },
         std::filesystem::file_type::regular,
         {"Picture saved", fmt::format("You will find it at\n{}", picture.string())}},
        {"a fifo", [&] { ASSERT_EQ(mkfifo(picture.c_str(), 0600), 0); }, std::filesystem::file_type::fifo,
         inTheWay("a named pipe", picture)},
        {"a socket",
         [&] {
             sockaddr_un address{.sun_family = AF_UNIX};
             // Copies one byte less than fits, so that the zero at the end, there from the
             // initialiser, stays.
             picture.string().copy(address.sun_path, sizeof address.sun_path - 1);
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             // Closing does not remove the file that bind made, so the socket still stands in the
             // way.
             close(socket);
         },
         std::filesystem::file_type::socket, inTheWay("a socket", picture)},
        {"a folder where it is first written", [&] { std::filesystem::create_directory(unfinished); },
         std::filesystem::file_type::not_found, inTheWay("a folder", unfinished)},
    };
    engine.setDesignSize({40, 40});
    engine.replaceScene(sceneOf<Layer>());
    engine.step();
    for (const auto& [name, plant, left, told] : cases) {
        SCOPED_TRACE(name);
        // Clears what the last case left, since planting a folder, fifo or socket fails on a name
        // in use. A link is removed itself, not what it leads to.
        for (const std::filesystem::path& file : {picture, unfinished})
            std::filesystem::remove_all(file);
        plant();
        // Emptied, so that the check below proves one message for this case and no more.
        echoed.clear();
        BridgeClass::shareImage();
        engine.step();
        EXPECT_THAT(echoed, ElementsAre(told));
        // Does not follow links: one left in place would show as a link, not as the folder behind
        // it.
        EXPECT_EQ(std::filesystem::symlink_status(picture).type(), left);
        ASSERT_TRUE(host.dialog());
        host.dialog()->backKey();
    }
}

TEST_F(Dialogs, AMethodIsFoundOnlyByItsClassItsNameAndItsSignatureTogether)
{
    const std::string_view connectivity = OMBREVALE_PACKAGE "/Connectivity";
    EXPECT_TRUE(host.findMethod(AppActivityClassName, "ShowFullScreenAd", "()V"));
    // Each refusal differs from the accepted call in one part: the class, the case of a letter in
    // the name, or the return type, Z for a boolean where V is none.
    EXPECT_FALSE(host.findMethod(connectivity, "ShowFullScreenAd", "()V"));
    EXPECT_FALSE(host.findMethod(AppActivityClassName, "showFullScreenAd", "()V"));
    EXPECT_FALSE(host.findMethod(AppActivityClassName, "ShowFullScreenAd", "()Z"));

    EXPECT_TRUE(BridgeClass::isConnectedToInternet());
    // A second host, told that it is offline. The method is called straight from it, as
    // BridgeClass gave the first host's answer.
    DesktopHost offline({.offline = true}, assets, renderer, {}, {});
    EXPECT_FALSE(offline.findMethod(connectivity, "isConnectedToInternet", "()Z")({}));
}

TEST_F(Dialogs, APageIsToldOfAsNotOpenedOnlyWhenItsOpenerIsMissingOrSaysSo)
{
    constexpr std::string_view kPage = "https://example.org/rate";
    const struct {
        const char* name;
        // Without a value, no opener is put on the path at all.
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
            // Writes down the page it is given, then ends with the status of the case. The shell
            // is named by its full path, so the script starts although PATH holds only this
            // folder.
            writeFile(opener, fmt::format("#!/bin/sh\necho \"$1\" > {}\nexit {}\n", asked.string(), *exitStatus));
            std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        }
        // Copied into a string, because setenv may do away with the text that getenv points to.
        const std::string ours = std::getenv("PATH");
        // With this as the only folder on the path, the machine's real opener cannot be found. The
        // old path is put back straight after the call.
        setenv("PATH", path.path().c_str(), 1);
        host.openAddress(kPage);
        setenv("PATH", ours.c_str(), 1);

        if (exitStatus)
            waitUntil([&] { return readFile(asked) == fmt::format("{}\n", kPage); }, "the opener to be given the page");
        // The host has seen the opener end once it has reaped it, and then it says so at once, if at all.
        waitUntil([&] { return host.dialog() || !hasChildren(); }, "the dialog, or the opener's end");
        ASSERT_EQ(host.dialog() != nullptr, toldOf);
        if (toldOf)
            host.dialog()->backKey();
        EXPECT_FALSE(host.dialog());
    }
}

TEST_F(Dialogs, APageOpenerIsGivenNoneOfTheGamesWaysWithSignalsNorItsFiles)
{
    const ScratchFolder path;
    const std::filesystem::path report = path / "report", held = path / "held";
    // Stands in for the opener, and writes its findings to the path in OMBREVALE_REPORT.
    std::filesystem::create_symlink(OMBREVALE_INHERITANCE_REPORT, path / "xdg-open");

    // As the game ignores SIGXFSZ, and as a library might keep a file open across an exec.
    const auto pipes = std::signal(SIGPIPE, SIG_IGN), sizes = std::signal(SIGXFSZ, SIG_IGN);
    sigset_t blocked, ours;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    // The mask of blocked signals also passes through an exec. The former mask is saved whole and
    // set again below.
    pthread_sigmask(SIG_BLOCK, &blocked, &ours);
    // Opened without O_CLOEXEC, so the descriptor would reach the opener unless the host sees to
    // it.
    const int file = open(held.c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string ourPath = std::getenv("PATH");
    setenv("PATH", path.path().c_str(), 1);
    setenv("OMBREVALE_REPORT", report.c_str(), 1);
    host.openAddress("https://example.org/rate");
    unsetenv("OMBREVALE_REPORT");
    setenv("PATH", ourPath.c_str(), 1);
    close(file);
    pthread_sigmask(SIG_SETMASK, &ours, nullptr);
    std::signal(SIGPIPE, pipes);
    std::signal(SIGXFSZ, sizes);

    waitUntil([&] { return std::filesystem::exists(report); }, "the opener's report");
    EXPECT_EQ(readFile(report), "");
    waitUntil([&] { return host.dialog() || !hasChildren(); }, "the opener's end");
    EXPECT_FALSE(host.dialog()) << "it ended in failure";
}

} // namespace
} // namespace ombrevale::testing
