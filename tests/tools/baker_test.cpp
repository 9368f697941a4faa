/*
 * Bakes small sources in a scratch folder and checks the pictures, sounds and errors that come
 * out. The fixture points the settings at that folder; a test writes sources, bakes, and often
 * changes something and bakes again, so that the ledger left by one bake decides what the next one
 * makes. Png and decoded() read the finished files back through libpng and sox.
 */
#include "bake/baker.h"
#include "bake/files.h"
#include "bake/loudness.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Pixel = std::array<std::uint8_t, 4>;

struct Png {
    // libpng's simplified reader wants the version set and the other fields zero, which this
    // initialiser gives.
    png_image header{.version = PNG_IMAGE_VERSION};
    bool hasAlpha = false;
    std::vector<Pixel> pixels;

    explicit Png(const fs::path& file)
    {
        if (!png_image_begin_read_from_file(&header, file.c_str()))
            throw std::runtime_error(header.message);
        // Has to be read before the next line replaces the file's own format with the one wanted
        // for the pixels. With RGBA an opaque file gets an alpha of 255, so the pixels alone could
        // not tell whether it has the channel.
        hasAlpha = header.format & PNG_FORMAT_FLAG_ALPHA;
        header.format = PNG_FORMAT_RGBA;
        pixels.resize(std::size_t{header.width} * header.height);
        if (!png_image_finish_read(&header, nullptr, pixels.data(), 0, nullptr))
            throw std::runtime_error(header.message);
    }
};

/// A baked sound as a player's decoder reads it, in both speakers, in parts of full scale.
std::vector<float> decoded(const fs::path& sound)
{
    const bake::ScratchFolder scratch;
    const fs::path raw = scratch.path() / "decoded.f32";
    EXPECT_EQ(std::system(fmt::format("sox '{}' -t f32 -c 2 '{}'", sound.string(), raw.string()).c_str()), 0);
    const std::string bytes = bake::readFile(raw);
    // Two floats make one frame, left then right, so one second at 48000 Hz gives 96000 samples.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

std::string picture(std::string_view id, std::string_view content = "")
{
    return fmt::format(R"(<svg id="{}" width="4" height="1">{}</svg>)", id, content);
}

class Baker : public testing::Test {
protected:
    void write(const fs::path& source, std::string_view text) const
    {
        // Makes the folders on the way, so a test can name a path such as art/paint.css without
        // preparing it.
        fs::create_directories((settings.sources / source).parent_path());
        bake::writeFile(settings.sources / source, text);
    }

    void writeSheet(const fs::path& name, std::string_view content) const
    {
        // The sheet's own size does not bound its pictures: the first test puts them far outside
        // these 9 by 9 units.
        write("art" / name,
              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">{}</svg>)", content));
    }

    /// Bakes sources that have no fault, and tells which files were made.
    std::vector<std::string> bakeCleanly() const
    {
        const bake::Report report = bake::bakeAssets(settings);
        EXPECT_THAT(report.errors, IsEmpty());
        return report.written;
    }

    // Must stay above settings, whose paths are built from it; members are initialised in the
    // order of declaration.
    bake::ScratchFolder scratch;
    bake::Settings settings{
        .sources = scratch.path() / "assets", .baked = scratch.path() / "baked", .ledger = scratch.path() / "ledger"};
};

TEST_F(Baker, CutsEachPictureAloneAndCrispWhereverItLies)
{
    // The two pictures overlap and start at fractions of a unit. Red pixels throughout prove that
    // no blue got in from the neighbour and that no edge was blurred by the offset.
    writeSheet("sheet.svg", R"(
        <svg id="Under" x="-50.3" y="700.8" width="7" height="3">
            <g opacity=".9999"><rect width="7" height="3" fill="#f00"/></g>
        </svg>
        <svg id="Over" x="-49" y="701" width="3" height="3"><rect width="3" height="3" fill="#00f"/></svg>)");
    EXPECT_THAT(bakeCleanly(), ElementsAre("Over.png", "Under.png"));

    const Png under(settings.baked / "Under.png");
    // Two pixels are baked for one unit, so 7 by 3 becomes 14 by 6.
    EXPECT_EQ(under.header.width, 14u);
    EXPECT_EQ(under.header.height, 6u);
    EXPECT_THAT(under.pixels, testing::Each(Pixel{255, 0, 0, 255}));
    // An opacity of .9999 rounds to 255, so the picture counts as opaque and is stored without an
    // alpha channel.
    EXPECT_FALSE(under.hasAlpha);
}

TEST_F(Baker, EdgesKeepTheirColourInsteadOfFadingToBlack)
{
    writeSheet("sheet.svg", picture("Edge", R"(<rect width="1.25" height="1" fill="#0f0"/>)"));
    bakeCleanly();

    const Png edge(settings.baked / "Edge.png");
    // At two pixels a unit the rectangle is 2.5 pixels wide: pixel 2 is half covered, with an
    // alpha near 128, and pixel 3 is empty but must still be green.
    EXPECT_THAT(edge.pixels[2], ElementsAre(0, 255, 0, AllOf(testing::Gt(120), testing::Lt(136))));
    EXPECT_THAT(edge.pixels[3], ElementsAre(0, 255, 0, 0));
}

TEST_F(Baker, BakesAgainOnlyWhatAChangeReaches)
{
    // The stylesheet is two steps away from the picture: user.svg uses a shape of shapes.svg,
    // which imports paint.css. The shapes sheet holds no picture, so it makes no file of its own.
    const std::string shapes = R"(<style>@import url("paint.css");</style><rect id="box" width="4" height="1"/>)";
    write("art/paint.css", "rect { fill: #f00 }");
    writeSheet("shapes.svg", shapes);
    writeSheet("user.svg", picture("User", R"(<use href="shapes.svg#box"/>)"));
    writeSheet("other.svg", picture("Other"));
    write("particles/Dust.plist", "<plist/>");
    EXPECT_THAT(bakeCleanly(), ElementsAre("Dust.plist", "Other.png", "User.png"));

    // The same text written again changes the file's time but not its content, and content is what
    // counts.
    writeSheet("shapes.svg", shapes);
    EXPECT_THAT(bakeCleanly(), IsEmpty());

    write("art/paint.css", "rect { fill: #00f }");
    EXPECT_THAT(bakeCleanly(), ElementsAre("User.png"));
    EXPECT_THAT(Png(settings.baked / "User.png").pixels[0], ElementsAre(0, 0, 255, 255));

    // The ledger still has the right hash here, so it is the missing file that causes the bake.
    fs::remove(settings.baked / "Other.png");
    EXPECT_THAT(bakeCleanly(), ElementsAre("Other.png"));

    settings.bakerVersion = "newer";
    EXPECT_THAT(bakeCleanly(), testing::SizeIs(3));
}

TEST_F(Baker, RemovesWhatItNoLongerMakesAndNothingElse)
{
    writeSheet("sheet.svg", picture("Old name"));
    bakeCleanly();
    // Never baked, hence not in the ledger, which is why it survives while the picture with the
    // old name goes.
    bake::writeFile(settings.baked / "Stranger.png", "");

    writeSheet("sheet.svg", picture("New"));
    bakeCleanly();
    EXPECT_THAT(bake::filesIn(settings.baked, ".png"),
                ElementsAre(settings.baked / "New.png", settings.baked / "Stranger.png"));
}

TEST_F(Baker, NamesEachFaultOfASheetAndBakesTheOthers)
{
    // Pairs of what wrong.svg holds and what its error must say. The url() case needs the longer
    // raw string delimiter, because its text contains the two characters that end a plain one.
    const std::pair<std::string, std::string> cases[] = {
        {picture("Good"), "Good.png is already made by good.svg"},
        {picture("A") + picture("A"), R"("A" is given twice)"},
        {picture("A", R"(<use href="#gone"/>)"), R"("#gone", but there is no such id)"},
        {picture("A", R"x(<rect fill="url(good.svg#gone)"/>)x"), R"("good.svg#gone", but there is no such id)"},
        {picture("A", R"(<use href="gone.svg#arm"/>)"), "no such file"},
        {picture("A", R"(<use href="good.svg#sofa"/>)"), R"(it must say "good.svg#arm")"},
        {R"(<svg id="A" width="4"/>)", "needs a width and a height"},
        {"<g>", "at byte"},
    };
    // The sofa is nothing but a use of the arm, so a sheet that refers to it is told to name the
    // arm itself.
    writeSheet("good.svg", R"(<defs><g id="arm"/><g id="sofa"><use href="#arm"/></g></defs>)" + picture("Good"));
    for (const auto& [content, message] : cases) {
        // With its output gone, Good.png has to be baked anew in each round, which shows that the
        // fault next door did not stop it.
        fs::remove_all(settings.baked);
        writeSheet("wrong.svg", content);
        const bake::Report report = bake::bakeAssets(settings);
        EXPECT_THAT(report.errors, ElementsAre(AllOf(testing::StartsWith("wrong.svg"), HasSubstr(message))));
        EXPECT_THAT(report.written, ElementsAre("Good.png"));
    }
}

TEST_F(Baker, ASoundFollowsItsOwnRecipeAndTheFilesThatItNames)
{
    // The first recipe also covers a comment, a name with a space, a quoted argument and a command
    // that goes on in an indented line.
    const std::string bell = "# Ding.\n[door bell]\nsox -n \"out.wav\"\n    --effects-file bell.effects\n";
    write("sounds/bell.effects", "synth 0.1 sine 660 gain -6\n");
    write("sounds/all.recipes", bell + "[hiss]\nsox -n out.wav synth 0.1 whitenoise gain -9\n");
    EXPECT_THAT(bakeCleanly(), ElementsAre("door bell.mp3", "hiss.mp3"));
    // Without this header a decoder plays the padding, and loops have a gap.
    EXPECT_THAT(bake::readFile(settings.baked / "hiss.mp3").substr(0, 64), HasSubstr("Xing"));

    write("sounds/bell.effects", "synth 0.1 sine 880 gain -6\n");
    EXPECT_THAT(bakeCleanly(), ElementsAre("door bell.mp3"));

    // Both recipes stand in one file, yet the bell is not baked again, since its own text is
    // unchanged.
    write("sounds/all.recipes", bell + "[hiss]\nsox -n out.wav synth 0.2 whitenoise gain -9\n");
    EXPECT_THAT(bakeCleanly(), ElementsAre("hiss.mp3"));
}

TEST_F(Baker, MastersEachSoundToTheLoudnessThatItsRecipeAsksWhateverItsPeaks)
{
    // A soft tone, and a hiss whose energy lies where the ear is keenest, both peaking far higher than the tone.
    write("sounds/all.recipes", "[tone]\nsox -n out.wav synth 1 sine 997 gain -30\nmaster -20\n"
                                "[hiss]\nsox -n out.wav synth 1 pinknoise sinc 2000-5000 norm -1\nmaster -24 loop\n");
    EXPECT_THAT(bakeCleanly(), ElementsAre("hiss.mp3", "tone.mp3"));
    // decoded() asks sox for two channels but no rate, so the samples keep the file's own rate,
    // and 48000 has to match it.
    EXPECT_NEAR(bake::loudnessOf(decoded(settings.baked / "tone.mp3"), 2, 48000), -20, 0.3);
    EXPECT_NEAR(bake::loudnessOf(decoded(settings.baked / "hiss.mp3"), 2, 48000), -24, 0.3);
}

TEST_F(Baker, AFaultyRecipeIsAnErrorEveryTime)
{
    // In a shell the trailing "; true" would succeed, so the expected failure shows that the
    // semicolon does not separate commands. A 997 Hz sine in both speakers has the same number in
    // LUFS as its peak in dBFS, which is why -1 LUFS is reported with a peak of -1.0.
    const std::pair<std::string, std::string> cases[] = {
        {"sox -n out.wav", "line 1: a command must follow a [name]"},
        {"[a]\n\nrm out.wav", "line 3: a command must begin with one of"},
        {"[a]\nsox -V0 -n out.wav synth 0.1 sine 440 ; true", "[a]: this command failed"},
        {"[a]\nsox -n out.wav synth 0.1 sine 440\nmaster loud", "[a]: master takes a loudness below 0 LUFS"},
        {"[a]\nsox -n out.wav synth 0.1 sine 440\nmaster -20 again", "[a]: master takes a loudness below 0 LUFS"},
        {"[a]\nsox -n out.wav synth 0.1 sine 997\nmaster -1", "[a]: at -1 LUFS it would peak at -1.0 dBFS"},
        {"[a]\nsox -n out.wav trim 0 0.1\nmaster -20", "[a]: a sound that is silent cannot be mastered"},
    };
    for (const auto& [recipes, message] : cases) {
        write("sounds/all.recipes", recipes);
        // The second run proves that a failed bake was not noted as done; otherwise it would be
        // skipped and report nothing.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(bake::bakeAssets(settings).errors, ElementsAre(HasSubstr(message)));
    }
}

} // namespace
