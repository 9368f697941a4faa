#include "tests/host/support/real_game.h"

#include <gmock/gmock.h>

#include <thread>

namespace ombrevale::testing {
namespace {

constexpr Vec2 kPlay{384, 426};
constexpr Vec2 kGear{60, 100};
constexpr Vec2 kSound{155, 100};
constexpr Vec2 kShare{345, 100};
constexpr Vec2 kNo{264, 330};
constexpr Vec2 kYes{504, 330};
constexpr Vec2 kLater{500, 463};

/// How bright the floor along the bottom of the window is, on average.
double floorBrightness(const SDL_Surface& window)
{
    double sum = 0;
    int samples = 0;
    for (int y = window.h * 7 / 8; y < window.h; y += 4) {
        for (int x = 0; x < window.w; x += 4, ++samples) {
            const Color pixel = colorAt(window, x, y);
            sum += pixel.red + pixel.green + pixel.blue;
        }
    }
    return sum / samples;
}

/// The back key brings the exit prompt, and Yes ends the program well.
void leave(RealGame& game)
{
    game.repeatUntilLog([&] { game.escape(); }, "dialog: Leaving already?");
    game.click(kYes);
    EXPECT_EQ(game.exitStatus(), 0);
}

/// The title screen of the real program, which plays its sound into a file.
class TitleInAWindow : public ::testing::Test {
protected:
    void SetUp() override { game.waitForLog("scene: MainScreen"); }

    /// Listens for about a second, and judges by the second half.
    [[nodiscard]] bool isSilent() const
    {
        constexpr std::size_t kHalfASecond = 44100 * 4 / 2;
        const std::size_t end = std::filesystem::file_size(recording) + 2 * kHalfASecond;
        waitUntil([&] { return std::filesystem::file_size(recording) >= end; }, "more sound");
        return readFile(recording).find_first_not_of('\0', end - kHalfASecond) >= end;
    }

    /// Clicks, and listens for a few seconds before clicking again: on a busy machine a click can take longer to be
    /// heard than one listen lasts, and a second click would then undo the first.
    void clickUntil(Vec2 point, const std::function<bool()>& condition, std::string_view what)
    {
        constexpr int kListens = 4;
        waitUntil(
            [&] {
                game.click(point);
                for (int listen = 0; listen < kListens; ++listen)
                    if (condition())
                        return true;
                return false;
            },
            what);
    }

    void askToLeave()
    {
        game.repeatUntilLog([&] { game.escape(); }, "dialog: Leaving already?");
    }

    VirtualDisplay display;
    ScratchFolder data;
    const std::filesystem::path recording = data / "sound.raw";
    RealGame game{display, data.path(), {}, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + recording.string()}};
};

TEST_F(TitleInAWindow, EscapeAsksAndLeaveEndsTheProgram)
{
    askToLeave();
    game.click(kYes);
    EXPECT_EQ(game.exitStatus(), 0);
}

TEST_F(TitleInAWindow, StayGoesBackToTheTitleWherePlayStillWorks)
{
    askToLeave();
    game.click(kNo);
    game.repeatUntilLog([&] { game.click(kPlay); }, "scene: LoadingScreen");
}

TEST_F(TitleInAWindow, ShareSavesAnUprightPictureAndTheSoundButtonSilencesEverything)
{
    const auto openTheRowAndShare = [&] {
        game.click(kGear);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        game.click(kShare);
    };
    game.repeatUntilLog(openTheRowAndShare, "dialog: Picture saved");
    game.escape();

    const Surface picture = loadBitmap(data / "imageNameToSave.png");
    ASSERT_TRUE(picture);
    ASSERT_EQ(std::pair(picture->w, picture->h), std::pair(768, 1024));
    const Color wallpaper = colorAt(*picture, 700, 60), floor = colorAt(*picture, 700, 990);
    EXPECT_GT(wallpaper.green, wallpaper.red);
    EXPECT_GT(floor.red, floor.green);

    EXPECT_FALSE(isSilent());
    clickUntil(
        kSound, [&] { return isSilent(); }, "silence");
    clickUntil(
        kSound, [&] { return !isSilent(); }, "the music to come back");
}

TEST(RateInAWindow, ComesOnEveryFifthTitleScreenCountedAcrossRestarts)
{
    const VirtualDisplay display;
    const ScratchFolder data;
    double undimmed = 0;
    for (int launch = 1; launch <= 5; ++launch) {
        RealGame game{display, data.path()};
        game.waitForLog("scene: MainScreen");
        if (launch == 1)
            undimmed = floorBrightness(*game.photograph());
        if (launch == 5) {
            // The popup dims the screen and keeps the back key from the title until Later sends it away.
            waitUntil([&] { return floorBrightness(*game.photograph()) < 0.6 * undimmed; }, "the rate popup");
            std::this_thread::sleep_for(std::chrono::seconds(1));
            game.click(kLater);
        }
        leave(game);
    }
}

} // namespace
} // namespace ombrevale::testing
