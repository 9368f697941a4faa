/*
 * Runs the built game and its replay tool as separate processes and judges them by exit status,
 * error output, files left behind and pixels on a virtual display. The Program tests cover refused
 * starts and an installed copy; the tests on InAWindow drive a running window with clicks, resizes
 * and signals. The game's log serves as the clock: a test waits for a line such as "scene:
 * MainScreen" before it sends input, because input sent earlier would meet another screen. What
 * has no log line, such as a drawn picture or a progress file, is polled with waitUntil.
 */
#include "engine/clock.h"
#include "host/sqlite_store.h"
#include "tests/host/support/real_game.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>

namespace ombrevale::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Not in window pixels: the same point is clicked in a window resized to 1100 by 640 and in one of
// the default size.
constexpr Vec2 kPlayButton{384, 440};

// A refusal is exit status 1 and one line of errors that holds the reason. The process is taken
// over by the call, so a caller with a named one has to move it in.
void expectRefusal(Process&& program, std::string_view reason)
{
    SCOPED_TRACE(reason);
    EXPECT_EQ(program.exitStatus(), 1);
    EXPECT_THAT(program.errors(), HasSubstr(std::string(reason)));
    // Counts line ends, so silence (0) fails just as a message of two lines does.
    EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
}

TEST(Program, SaysInOneLineWhyItCannotStart)
{
    const ScratchFolder data;
    const auto start = [&](Words options) {
        // Put in front of the test's own options, since the first word is the program to run.
        options.insert(options.begin(), {kGameProgram, "--data-dir", data.path()});
        return Process(options, {"ASAN_OPTIONS=detect_leaks=0"});
    };
    // None of these starts is given a display, so a bad option has to be refused before a display
    // is looked for. "0x0" has the right form but no area, and "1024x768" is wider than it is
    // high.
    expectRefusal(start({"--colour"}), "--colour");
    expectRefusal(start({"--size", "768"}), "WxH");
    expectRefusal(start({"--size", "0x0"}), "WxH");
    expectRefusal(start({"--size", "1024x768"}), "upright");
    expectRefusal(start({}), "no display");

    // Holds the data folder while the next copy starts. That copy has no display either, yet must
    // name the other copy as its reason, so the folder is claimed before the display is sought.
    const SqliteStore firstCopy(data.path());
    expectRefusal(start({}), "another copy");
}

TEST(Program, RunsFromThePrefixItIsInstalledInButNotWithoutItsAssets)
{
    const ScratchFolder prefix, home;
    // Asserted, because everything below runs from this prefix.
    ASSERT_EQ(Process({OMBREVALE_CMAKE, "--install", OMBREVALE_PREFIX, "--prefix", prefix.path()}).exitStatus(), 0);
    EXPECT_TRUE(fs::exists(prefix / "share/applications/ombrevale.desktop"));
    EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps/ombrevale.svg"));
    // The game's own library keeps out of the system's way, in a folder where only its programs look.
    std::vector<std::string> libraries;
    // The recursive walk yields folders as well as files, which is why "ombrevale" itself is in
    // the expected list. Anything further installed under lib fails the test.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix / "lib"))
        libraries.push_back(fs::relative(entry.path(), prefix / "lib"));
    EXPECT_THAT(libraries, ::testing::UnorderedElementsAre("ombrevale", "ombrevale/libombrevale.so"));
    // The script goes in as the process's input. No display is named for the replay tool.
    Process replay({prefix / "bin/ombrevale-replay", "-"}, {}, "wait 3\nlook\n");
    EXPECT_EQ(replay.exitStatus(), 0) << replay.errors();
    EXPECT_THAT(replay.output(), HasSubstr(R"("scene": "MainScreen")"));

    const VirtualDisplay display;
    // No --data-dir is given below, so the game has to find its own folder under XDG_DATA_HOME.
    const Words settings{display.setting(), "XDG_DATA_HOME=" + home.path().string(), "SDL_AUDIODRIVER=dummy",
                         "ASAN_OPTIONS=detect_leaks=0"};
    Process game({prefix / "bin/ombrevale"}, settings);
    // Also stops waiting once the game has ended, so that a failed start shows up in the checks
    // below and not as a wait that runs out.
    waitUntil([&] { return fs::exists(home / "ombrevale/progress.db") || !game.running(); }, "the progress file");
    // The game has to catch this and end by itself: a process killed by the signal would count as
    // 128 + 2 = 130, not 0.
    game.signal(SIGINT);
    EXPECT_EQ(game.exitStatus(), 0);
    EXPECT_EQ(game.errors(), "") << "a player's terminal stays quiet";

    // Started from the desktop, the player has no terminal to read.
    fs::remove_all(prefix / "share/ombrevale");
    Process refused({prefix / "bin/ombrevale"}, settings);
    // The refusal is shown in a message box as well, and the process lives until that is closed.
    // Without the key press the exit status would not come.
    display.xdotool({"windowfocus", waitForMessageBox(display, refused), "key", "Escape"});
    expectRefusal(std::move(refused), "assets");
}

// Each test gets a fresh display and data folder. Games are locals of the test's body, so they are
// gone before the display they draw on.
class InAWindow : public ::testing::Test {
protected:
    VirtualDisplay display;
    ScratchFolder data;
};

TEST_F(InAWindow, DrawsWhatTheReplayToolDoesWithAndWithoutGlAndEndsCleanly)
{
    // The reference picture, drawn by the replay tool without a window. Both drivers below are
    // held to this one picture, and so to each other.
    ASSERT_EQ(Process({kReplayProgram, "-"}, {}, "wait 6\nshot " + (data / "title.png").string()).exitStatus(), 0);
    const Surface title = loadBitmap(data / "title.png");
    for (const char* driver : {"SDL_RENDER_DRIVER=opengl", "SDL_RENDER_DRIVER=software"}) {
        SCOPED_TRACE(driver);
        RealGame game(display, data.path(), {}, {driver, "SDL_AUDIODRIVER=none"});
        // Polled, since the first photographs may show the window before the title is up.
        waitUntil([&] { return difference(*game.photograph(), *title) < 0.1; }, "the title, but for what moves on it");
        game.signal(SIGTERM);
        EXPECT_EQ(game.exitStatus(), 0);
        // Has to stand at the very start of the errors, so a complaint about the render driver
        // before it would fail the test.
        EXPECT_THAT(game.errors(), ::testing::StartsWith("ombrevale: warning: there is no sound device"));
    }
}

TEST_F(InAWindow, ResizedItShowsBarsAndTheMouseStillFindsAButton)
{
    RealGame game(display, data.path(), {"--size", "576x1024"});
    game.waitForLog("scene: MainScreen");
    game.resize(1100, 640);
    // The view keeps the 576 by 1024 shape: at a height of 640 it is 640 * 576 / 1024 = 360 wide,
    // which leaves bars of (1100 - 360) / 2 = 370. It thus spans x from 370 to 730, and the probes
    // stand 5 pixels to either side of both edges.
    waitUntil(
        [&] {
            const Surface window = game.photograph();
            return colorAt(*window, 365, 20) == kBlack && colorAt(*window, 375, 20) != kBlack &&
                   colorAt(*window, 725, 620) != kBlack && colorAt(*window, 735, 620) == kBlack;
        },
        "a view of 360 by 640 between bars");

    game.repeatUntilLog([&] { game.click(kPlayButton); }, "scene: LoadingScreen");
}

// Minimised twice: the first time to see that play goes on after restoring, the second to see that
// a hidden window still heeds SIGTERM.
TEST_F(InAWindow, PlaysOnAfterBeingMinimisedAndCanBeEndedThere)
{
    RealGame game(display, data.path());
    game.waitForLog("scene: MainScreen");
    game.minimise();
    game.restore();
    game.repeatUntilLog([&] { game.click(kPlayButton); }, "scene: LoadingScreen");
    game.minimise();
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitStatus(), 0);
}

TEST_F(InAWindow, ADamagedGameIsToldOfInADialogThatHoldsTheGameUntilItIsClosed)
{
    // Has to be in place before the game starts. The text is no database, so the store must set it
    // aside.
    writeFile(data / "progress.db", "damaged");
    {
        RealGame game(display, data.path());
        game.waitForLog("dialog: Oh dear!");
        // Also for a player whose dialogs are blank for want of fonts: the title and all the text, in one line.
        const std::string log = game.errors();
        const std::size_t told = log.find("ombrevale: Oh dear! ");
        // Must stop the test here: substr throws when it is given npos as its start.
        ASSERT_NE(told, std::string::npos) << log;
        EXPECT_THAT(log.substr(told, log.find('\n', told) - told),
                    HasSubstr((data / "progress-damaged-1.db").string()));
        // Longer than the loading screen stays.
        sleep(3);
        EXPECT_THAT(game.errors(), Not(HasSubstr("MainScreen")));
        game.repeatUntilLog([&] { game.escape(); }, "scene: MainScreen");
    }

    // That copy was killed, and has left neither its lock nor anything to complain of.
    RealGame next(display, data.path());
    EXPECT_THAT(next.errors(), Not(HasSubstr("dialog")));
}

TEST_F(InAWindow, AFifoAndAnAbsurdEffectInTheInstallAreWarnedOfOnceAndTheTitleGoesOnDrawing)
{
    // The installed game, but for a picture of the title and the effect that plays all over it.
    const ScratchFolder prefix;
    fs::create_directories(prefix / "bin");
    fs::copy_file(kGameProgram, prefix / "bin/ombrevale");
    fs::create_directory_symlink(OMBREVALE_PREFIX "/lib", prefix / "lib");
    const fs::path assets = prefix / "share/ombrevale";
    fs::create_directories(assets);
    // Leaves out the two names that are replaced below: mkfifo fails on a name that exists, and
    // writing to a link would change the real asset behind it.
    for (const fs::directory_entry& asset : fs::directory_iterator(OMBREVALE_ASSETS_DIR))
        if (asset.path().filename() != "MS_Title.png" && asset.path().filename() != "ScreenBubblePart.plist")
            fs::create_symlink(asset.path(), assets / asset.path().filename());
    // Opening a fifo to read waits for a writer, and none ever comes here, so a game that simply
    // opened it would hang.
    ASSERT_EQ(mkfifo((assets / "MS_Title.png").c_str(), 0600), 0);
    writeFile(assets / "ScreenBubblePart.plist", R"(<plist><dict>
        <key>texture</key><string>ParticleBubble.png</string>
        <key>totalParticles</key><integer>100000</integer>
        <key>emissionRate</key><real>100000</real>
        <key>life</key><real>100000</real></dict></plist>)");

    RealGame game(display, data.path(), {}, {}, prefix / "bin/ombrevale");
    game.waitForLog("scene: MainScreen");
    // The first count began with the loading screens. Frames keep coming however busy the machine is, while an effect
    // of that size would take seconds over each.
    game.waitForLog("frame rate: ");
    // Adds up the number after " of " in each frame rate line that follows the title's first. If
    // those lines gave 60, 58 and 61, the sum would be 58 + 61 = 119. One such line has to be
    // there already: otherwise npos + 1 wraps to 0 and the search starts at the top of the log.
    const auto framesOfTheTitle = [&] {
        const std::string log = game.errors();
        int frames = 0;
        for (std::size_t count = log.find("frame rate: ", log.find("scene: MainScreen"));
             (count = log.find("frame rate: ", count + 1)) != std::string::npos;)
            frames += std::stoi(log.substr(log.find(" of ", count) + 4));
        return frames;
    };
    waitUntil([&] { return framesOfTheTitle() >= 5 * kStepsPerSecond; }, "five seconds' worth of the title's frames");
    const std::string log = game.errors();
    for (const char* name : {"MS_Title.png", "ScreenBubblePart.plist"}) {
        const std::string warning = fmt::format("warning: {}", name);
        EXPECT_NE(log.find(warning), std::string::npos) << log;
        // The first and the last find are the same place only if the warning stands there once.
        EXPECT_EQ(log.find(warning), log.rfind(warning)) << log;
    }
}

TEST_F(InAWindow, ASecondCopySaysWhyInAMessageBoxAndEndsOnlyWhenItIsClosed)
{
    const SqliteStore firstCopy(data.path());
    Process second({kGameProgram, "--data-dir", data.path()},
                   {display.setting(), "OMBREVALE_LOG=1", "ASAN_OPTIONS=detect_leaks=0"});
    const std::string box = waitForMessageBox(display, second);
    waitUntil([&] { return second.errors().find("dialog: Oh dear!") != std::string::npos; }, "the game's dialog");
    // Time in which a copy that did not wait for its box would have ended.
    sleep(1);
    EXPECT_TRUE(second.running());
    display.xdotool({"windowfocus", box, "key", "Escape"});
    EXPECT_EQ(second.exitStatus(), 1);
    EXPECT_THAT(second.errors(), HasSubstr("ombrevale: another copy of the game is already using"));
}

} // namespace
} // namespace ombrevale::testing
