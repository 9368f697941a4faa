/*
 * Checks the renderer by the pixels it produces and the files it writes. The `Drawing` fixture
 * makes small pictures in a scratch folder, builds draw lists from quads, and reads colours back
 * from the screen or from a snapshot. One table of quads is run through both the software painter
 * and the GL one. The later tests cover damaged pictures, captures that fail or find something in
 * their way, and a picture that changes its look; those with captures in the background end their
 * renderer before they check the files.
 */
#include "host/sdl_renderer.h"

#include "host/desktop/window.h"
#include "tests/host/support/real_game.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <future>

namespace ombrevale {

// The unary plus turns a channel into an int, so that it prints as a number and not as a
// character.
void PrintTo(Color color, std::ostream* out)
{
    *out << +color.red << ' ' << +color.green << ' ' << +color.blue;
}

namespace testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kGrey{100, 100, 100};
constexpr int kSide = 40;
constexpr Rect kArea{0, 0, kSide, kSide};

// Blending may round differently from one painter to another, so each channel may be off by up to
// 2.
MATCHER_P(IsAbout, color, ::testing::PrintToString(color))
{
    return std::abs(arg.red - color.red) <= 2 && std::abs(arg.green - color.green) <= 2 &&
           std::abs(arg.blue - color.blue) <= 2;
}

/// A renderer on the software painter, and a few pictures for it.
class Drawing : public ::testing::Test {
protected:
    Drawing() { painter.setScreen(*screen); }

    /// The quarters are given in reading order; black stands for clear.
    void makePicture(std::string_view name, int side, std::array<Color, 4> quarters) const
    {
        const Surface bitmap = blankBitmap(side, side, Alpha::Straight);
        for (int index = 0; const Color color : quarters) {
            // For a side of 16, index 1 gives the corner 8, 0 and index 2 gives 0, 8, which is
            // reading order.
            const SDL_Rect quarter{index % 2 * side / 2, index / 2 * side / 2, side / 2, side / 2};
            SDL_FillRect(bitmap.get(), &quarter,
                         SDL_MapRGBA(bitmap->format, color.red, color.green, color.blue, color == kBlack ? 0 : 255));
            ++index;
        }
        ASSERT_TRUE(saveBitmap(*bitmap, folder / name));
    }

    static Quad over(const Rect& rect, TextureId texture, Color color = kWhite)
    {
        return {.corners = Transform().corners(rect), .texture = texture, .color = color};
    }

    const DrawList& listOf(std::initializer_list<Quad> quads, const Rect& clipOfLast = kArea)
    {
        // All calls fill the fixture's one list, so a returned reference shows the newest list
        // only. The clip is pushed just before the last quad, which is known by its address, so
        // the quads before it are drawn whole.
        list.begin({kSide, kSide});
        for (const Quad& quad : quads) {
            if (&quad == std::prev(quads.end()))
                static_cast<void>(list.pushClip(clipOfLast));
            list.add(quad, 0);
        }
        list.end();
        return list;
    }

    static std::array<Color, 4> quartersOf(const SDL_Surface& picture)
    {
        // These are the middles of the four quarters of a picture 40 pixels wide and high, far
        // from any blended edge.
        return {colorAt(picture, 10, 10), colorAt(picture, 30, 10), colorAt(picture, 10, 30), colorAt(picture, 30, 30)};
    }

    void checkEveryKindOfQuad(SdlRenderer& tested);

    /// Draws a frame, and tells the colour in its middle.
    Color frameOf(std::initializer_list<Quad> quads)
    {
        renderer.setView({0, 0, kSide, kSide});
        renderer.draw(listOf(quads));
        return colorAt(*screen, 20, 20);
    }

    // The order of these fields matters: the renderer is built from the folder, `warn` and the
    // painter, so it must come after them, and it is then also destroyed before them.
    ScratchFolder folder;
    std::vector<std::string> warnings;
    Warn warn = [this](std::string_view line) { warnings.emplace_back(line); };
    Surface screen = blankBitmap(kSide, kSide, Alpha::None);
    SoftwarePainter painter;
    SdlRenderer renderer{painter, folder.path(), warn, 0};
    DrawList list;
};

void Drawing::checkEveryKindOfQuad(SdlRenderer& tested)
{
    makePicture("flag.png", 16, {kRed, kGreen, kBlue, kBlack});
    const Quad upright = over(kArea, tested.createTexture("flag.png"));
    const auto changed = [&](auto change) {
        Quad quad = upright;
        change(quad);
        return quad;
    };
    // The expected colours follow from a grey of 100 underneath. An opacity of 51 is a fifth of
    // 255, so faded red gives 0.2 * 255 + 0.8 * 100 = 131 in red and 0.8 * 100 = 80 in the others.
    // The clear quarter stays grey unless the quad is plain.
    const struct {
        const char* name;
        Quad quad;
        std::array<Color, 4> expected;
        // Its y counts from the bottom: {0, 20, 20, 20} leaves the upper left quarter.
        Rect clip = kArea;
    } cases[] = {
        {"upright", upright, {kRed, kGreen, kBlue, kGrey}},
        {"flipped", changed([](Quad& q) { q.crop = {.left = 1, .right = 0}; }), {kGreen, kRed, kGrey, kBlue}},
        {"cropped", changed([](Quad& q) { q.crop.top = 0.5f; }), {kBlue, kGrey, kBlue, kGrey}},
        {"turned clockwise",
         changed([](Quad& q) { std::ranges::rotate(q.corners, q.corners.begin() + 3); }),
         {kBlue, kRed, kGrey, kGreen}},
        {"tinted",
         changed([](Quad& q) {
             // A tint multiplies: green's 255 * 150 / 255 is 150, and blue times 0 is an opaque
             // black.
             q.color = {50, 150, 0};
         }),
         {{{50, 0, 0}, {0, 150, 0}, kBlack, kGrey}}},
        {"faded", changed([](Quad& q) { q.opacity = 51; }), {{{131, 80, 80}, {80, 131, 80}, {80, 80, 131}, kGrey}}},
        {"additive",
         changed([](Quad& q) {
             // The tinted red adds 100 to the grey's 100 and gives 200, while the tinted green
             // adds 255 and stops at 255.
             q.additive = true, q.color = {100, 255, 0};
         }),
         {{{200, 100, 100}, {100, 255, 100}, kGrey, kGrey}}},
        {"clipped", upright, {kRed, kGrey, kGrey, kGrey}, {0, 20, 20, 20}},
        {"plain and clipped", over(kArea, kNoTexture, kRed), {kGrey, kGrey, kRed, kRed}, {0, 0, 40, 20}},
    };
    for (const auto& [name, quad, expected, clip] : cases) {
        const Surface picture = tested.snapshot(listOf({over(kArea, kNoTexture, kGrey), quad}, clip), kSide, kSide);
        EXPECT_THAT(quartersOf(*picture),
                    ElementsAre(IsAbout(expected[0]), IsAbout(expected[1]), IsAbout(expected[2]), IsAbout(expected[3])))
            << name;
    }
}

TEST_F(Drawing, EveryKindOfQuadComesOutRightInSoftware)
{
    checkEveryKindOfQuad(renderer);
}

TEST_F(Drawing, EveryKindOfQuadComesOutRightUnderGl)
{
    const VirtualDisplay display;
    // SDL reads both variables when its video starts, so they must be set before the window opens.
    SDL_setenv("DISPLAY", display.name().c_str(), true);
    SDL_setenv("SDL_VIDEODRIVER", "x11", true);
    Window window({kSide, kSide}, false);
    // Without this check, a window that fell back to another painter would pass without testing
    // GL.
    ASSERT_TRUE(dynamic_cast<GpuPainter*>(&window.painter()));
    SdlRenderer onGl(window.painter(), folder.path(), warn, 2);
    checkEveryKindOfQuad(onGl);
}

TEST_F(Drawing, TwoQuadsThatShareAnEdgeLeaveNoSeamWhereverItFalls)
{
    makePicture("white.png", 16, {kWhite, kWhite, kWhite, kWhite});
    const TextureId white = renderer.createTexture("white.png");
    // The edge moves through a whole pixel in steps of a twentieth. The outer ends of both quads
    // lie beyond the picture, so any row that is not white can only come from the shared edge.
    for (float edge = 20; edge < 21; edge += 0.05f) {
        const Surface picture = renderer.snapshot(
            listOf({over({0, edge - 71.3f, kSide, 71.3f}, white), over({0, edge, kSide, 71.3f}, white)}), kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            ASSERT_EQ(colorAt(*picture, 5, y), kWhite) << "edge " << edge << ", row " << y;
    }
}

TEST_F(Drawing, ALargePictureKeptAtHalfItsSizeHasNoDarkFringe)
{
    makePicture("large.png", 1000, {kWhite, kBlack, kWhite, kBlack});
    renderer.setView({0, 0, kSide, kSide});
    Quad edge = over(kArea, renderer.createTexture("large.png"));
    // The crop stretches the 4 columns around the border between white and clear over the whole
    // frame. The clear pixels are black underneath, so mixing in their colour would grey the white
    // background.
    edge.crop = {.left = 0.498f, .right = 0.502f};
    EXPECT_THAT(frameOf({over(kArea, kNoTexture), edge}), IsAbout(kWhite));
}

TEST_F(Drawing, ADamagedPictureDrawsNothingAndIsWarnedOfOnceWhenFirstDrawn)
{
    makePicture("cut.png", 64, {kRed, kRed, kRed, kRed});
    // The first 60 bytes keep the PNG's header but not all of its pixels, so the damage shows only
    // on decoding.
    writeFile(folder / "cut.png", readFile(folder / "cut.png").substr(0, 60));
    const TextureId first = renderer.createTexture("cut.png");
    const TextureId second = renderer.createTexture("cut.png");
    EXPECT_TRUE(warnings.empty());

    EXPECT_EQ(frameOf({over(kArea, kNoTexture, kGrey), over(kArea, first), over(kArea, second)}), kGrey);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cut.png")));
}

TEST_F(Drawing, ACaptureInTheBackgroundOutlastsItsListAndTellsWhetherItWasSaved)
{
    std::vector<bool> saved;
    {
        SdlRenderer busy(painter, folder.path(), warn, 1);
        for (const std::filesystem::path& file : {std::filesystem::path("/dev/full"), folder / "shared.png"})
            busy.capture(listOf({over(kArea, kNoTexture, kRed)}), file,
                         [&](const Written& was) { saved.push_back(was.done); });
        // Refills the shared list while captures may still be waiting, so a capture that only kept
        // a reference would lose its quad. Leaving the scope ends `busy`, by when both callbacks
        // must have run.
        listOf({});
    }
    ASSERT_THAT(saved, ElementsAre(false, true));
    EXPECT_EQ(colorAt(*loadBitmap(folder / "shared.png"), 20, 20), kRed);
}

TEST_F(Drawing, ACaptureThatFailsHalfwayLeavesThePictureThatWasThereWhole)
{
    const std::filesystem::path shared = folder / "shared.png";
    const auto capture = [&](Color color) {
        bool saved = false;
        renderer.capture(listOf({over(kArea, kNoTexture, color)}), shared,
                         [&](const Written& was) { saved = was.done; });
        // The fixture's renderer has no background threads, so the callback has run by the time
        // `capture` returns.
        return saved;
    };
    ASSERT_TRUE(capture(kRed));
    {
        // As on a disk that fills up after the PNG's header.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, because a process without privileges could not raise the
        // hard one again.
        const rlim_t room = std::exchange(limit.rlim_cur, 64);
        setrlimit(RLIMIT_FSIZE, &limit);
        // With the signal ignored, a write past the limit fails with an error instead of killing
        // the test program. Both settings are restored before the next expectation, whose own
        // output could hit the limit too.
        const auto beyondTheLimit = std::signal(SIGXFSZ, SIG_IGN);
        const bool saved = capture(kBlue);
        std::signal(SIGXFSZ, beyondTheLimit);
        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(saved);
    }
    const Surface kept = loadBitmap(shared);
    ASSERT_TRUE(kept);
    EXPECT_EQ(colorAt(*kept, 20, 20), kRed);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "a half-written file is left";
}

TEST_F(Drawing, WhatIsLeftWhereACaptureIsFirstWrittenIsRemovedAndNeverFollowed)
{
    const ScratchFolder outside;
    const std::filesystem::path shared = folder / "imageNameToSave.png",
                                unfinished = folder / "imageNameToSave.png-new";
    const std::filesystem::path progress = folder / "progress.db", elsewhere = outside / "elsewhere";
    const struct {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"a link to a file outside the folder",
         [&] {
             writeFile(elsewhere, "someone else's");
             std::filesystem::create_symlink(elsewhere, unfinished);
         }},
        {"a link to no file outside the folder", [&] { std::filesystem::create_symlink(elsewhere, unfinished); }},
        {"a link to a folder outside", [&] { std::filesystem::create_directory_symlink(outside.path(), unfinished); }},
        {"a link to the progress file", [&] { std::filesystem::create_symlink(progress, unfinished); }},
        {"a fifo", [&] { ASSERT_EQ(mkfifo(unfinished.c_str(), 0600), 0); }},
        {"a half-written picture", [&] { writeFile(unfinished, "half"); }},
    };
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        // `remove` takes away a link itself and not its target, so each case starts without
        // leftovers from the one before.
        for (const std::filesystem::path& file : {shared, unfinished, elsewhere})
            std::filesystem::remove(file);
        writeFile(progress, "the player's progress");
        plant();
        const std::string before = readFile(elsewhere);

        std::promise<bool> saving;
        std::future<bool> saved = saving.get_future();
        int reader = -1;
        {
            SdlRenderer background(painter, folder.path(), warn, 1);
            background.capture(listOf({over(kArea, kNoTexture, kRed)}), shared,
                               [&](const Written& was) { saving.set_value(was.done); });
            // Opening a fifo for writing blocks until someone reads it, and the renderer's end
            // would then wait forever. Opening the other end without blocking frees it, so the
            // test fails instead of hanging.
            if (saved.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
                ADD_FAILURE() << "the capture hangs";
                reader = open(unfinished.c_str(), O_RDONLY | O_NONBLOCK); // which lets it go on
            }
        }
        // Closed only after the renderer has ended, since writing to a fifo without a reader
        // raises SIGPIPE.
        if (reader >= 0)
            close(reader);

        EXPECT_TRUE(saved.get());
        EXPECT_EQ(readFile(progress), "the player's progress");
        EXPECT_EQ(readFile(elsewhere), before);
        // Only the first case puts a file outside; in the others a new entry there means that a
        // link was followed.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()), {}), before.empty() ? 0 : 1);
        // `symlink_status` looks at the link itself; a plain `exists` would miss one that points
        // to no file.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(unfinished)));
        EXPECT_EQ(std::filesystem::symlink_status(shared).type(), std::filesystem::file_type::regular);
        if (const Surface picture = loadBitmap(shared))
            EXPECT_EQ(colorAt(*picture, 20, 20), kRed);
        else
            ADD_FAILURE() << "no picture";
    }
}

TEST_F(Drawing, AWallsOldLookStandsInUntilItsNewOneIsDecoded)
{
    makePicture("red.png", 16, {kRed, kRed, kRed, kRed});
    makePicture("blue.png", 16, {kBlue, kBlue, kBlue, kBlue});
    std::optional<Picture> look;
    const auto wall = [&] {
        Quad quad = over(kArea, look->texture());
        // `emplace` rebuilds the picture in the same storage, so this pointer is the same for the
        // old look and the new.
        quad.sprite = &*look;
        return quad;
    };
    look.emplace(renderer, "red.png", renderer.createTexture("red.png"), Size{2048, 760});
    EXPECT_EQ(frameOf({wall()}), kRed);

    // With no decoders, the new look is never ready before it is waited for.
    look.emplace(renderer, "blue.png", renderer.createTexture("blue.png"), Size{2048, 760});
    EXPECT_EQ(frameOf({wall()}), kRed);
    EXPECT_EQ(frameOf({wall()}), kRed);
    // Waits for the decoding that drawing alone did not, so the next frame shows the new look.
    renderer.loadScene();
    EXPECT_EQ(frameOf({wall()}), kBlue);
}

} // namespace
} // namespace testing
} // namespace ombrevale
