/*
 * Checks how pictures and particle effects are read from an asset folder, and which of them are
 * turned away. Most tests write small files into a scratch folder, ask FileAssets for them, and
 * compare both the answer and the warnings that the fixture collects. A bad file gives an empty
 * answer, and one warning however often it is asked for. The last test leaves files aside and
 * hands settings straight to checkEmitterCaps, which throws on those beyond the caps.
 */
#include "host/file_assets.h"

#include "host/bitmap.h"
#include "host/emitter_file.h"
#include "tests/host/support/scratch_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AssetFiles : public ::testing::Test {
protected:
    // Puts the entries into the file as they are, without escaping, so a test can also pass broken
    // markup.
    void writeEmitter(std::string_view name, std::string_view entries) const
    {
        writeFile(folder / name, fmt::format("<plist><dict>{}</dict></plist>", entries));
    }

    ScratchFolder folder;
    // Declared before assets, whose callback writes to it.
    std::vector<std::string> warnings;
    FileAssets assets{folder.path(), [this](std::string_view line) { warnings.emplace_back(line); }};
};

TEST_F(AssetFiles, APictureIsHalfItsPixelsAndABadOneIsWarnedOfOnce)
{
    // Asserted, because the cut file below is made from this one.
    ASSERT_TRUE(saveBitmap(*blankBitmap(600, 50, Alpha::None), folder / "wide.png"));
    EXPECT_EQ(assets.pictureSize("wide.png"), (Size{300, 25}));

    // A PNG keeps its width in bytes 16 to 19 and its height in 20 to 23, so 22 bytes end in the
    // middle of the height.
    writeFile(folder / "cut.png", readFile(folder / "wide.png").substr(0, 22));
    writeFile(folder / "text.png", "this is a text and no picture at all");
    // Six requests, but three warnings expected: the second round must add none.
    for (int round = 0; round < 2; ++round)
        for (const char* name : {"absent.png", "cut.png", "text.png"})
            EXPECT_EQ(assets.pictureSize(name), std::nullopt) << name;
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("absent.png"), HasSubstr("cut.png"), HasSubstr("text.png")));
}

TEST_F(AssetFiles, AnEmitterTakesEveryKindOfValueAndKeepsTheOtherDefaults)
{
    // Mixes what a reader has to cope with: a comment, blanks around a number, a flag without
    // text, and whole numbers beside fractions in one array.
    writeEmitter("fire.plist", R"(
        <key>texture</key><string>Flame.png</string> <!-- A remark. -->
        <key>additive</key><true/>
        <key>totalParticles</key><integer>12</integer>
        <key>speed</key><real> 2.5 </real>
        <key>gravity</key><array><integer>3</integer><real>-40</real></array>
        <key>endColor</key><array><real>1</real><real>0.5</real><real>0</real><real>0.25</real></array>)");

    // Throws if the file was refused, which ends the test before any field is read.
    const EmitterSettings fire = assets.emitterSettings("fire.plist").value();
    EXPECT_EQ(fire.texture, "Flame.png");
    EXPECT_TRUE(fire.additive);
    EXPECT_EQ(fire.totalParticles, 12);
    EXPECT_EQ(fire.speed, 2.5f);
    EXPECT_EQ(fire.gravity, (Vec2{3, -40}));
    EXPECT_THAT(fire.endColor, ::testing::FieldsAre(1, 0.5f, 0, 0.25f));
    // The file gives no duration, so the default must still be there.
    EXPECT_EQ(fire.duration, EmitterSettings::kForever);
}

TEST_F(AssetFiles, AnEmitterWithAnyFaultIsRefusedByName)
{
    // Each text has one fault: broken or misplaced markup, an unknown key, a value of the wrong
    // kind or count, or numbers out of bounds. Some faults show only once values are combined: a
    // life of 30 with a variance of 40 runs from -10 to 70.
    for (int number = 0; const char* entries : {
                             "<key>speed</key><real>1",
                             "<key>sped</key><real>1</real>",
                             "<key>speed</key>",
                             "<key>speed</key><real>1 or 2</real>",
                             "<key>speed</key><real>nan</real>",
                             "<key>speed</key><string>1</string>",
                             "<key>totalParticles</key><integer>-1</integer>",
                             "<key>totalParticles</key><integer>2000000000</integer>",
                             "<key>gravity</key><array><real>1</real></array>",
                             "<key>gravity</key><array><real>1</real><real>2</real><real>3</real></array>",
                             // Within what a number may be, but each beyond what an effect on a phone could need.
                             "<key>totalParticles</key><integer>100000</integer>",
                             "<key>emissionRate</key><real>100000</real>",
                             "<key>life</key><real>30</real><key>lifeVariance</key><real>40</real>",
                             "<key>endSize</key><real>100000</real>",
                             // Each within reach alone, but 1,000 to 199,000 points across together.
                             "<key>startSize</key><real>100000</real><key>startSizeVariance</key><real>-99000</real>",
                             // Each value small enough, but 250 particles of 100 points cover the screen three times.
                             "<key>totalParticles</key><integer>250</integer><key>emissionRate</key><real>2000</real>"
                             "<key>startSize</key><real>100</real>",
                         }) {
        SCOPED_TRACE(entries);
        // A new name for each case, because a name is warned of once and a repeated one might
        // bring no second warning.
        const std::string name = fmt::format("{}.plist", ++number);
        writeEmitter(name, entries);
        warnings.clear();
        EXPECT_FALSE(assets.emitterSettings(name));
        // Just one warning, and it must name the file, so that the faulty effect can be found.
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(name)));
    }
}

TEST_F(AssetFiles, AFifoInPlaceOfAnAssetIsWarnedOfOnceAndNeverWaitedOn)
{
    for (const char* name : {"bubbles.plist", "floor.png"})
        ASSERT_EQ(mkfifo((folder / name).c_str(), 0600), 0);
    // Nothing ever writes to these fifos, so a plain open for reading would wait for good and the
    // test would hang, not fail. The second round must be as quick and add no warning.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(assets.emitterSettings("bubbles.plist"));
        EXPECT_FALSE(assets.pictureSize("floor.png"));
        // Called without FileAssets, so it has to turn the fifo away by itself, and adds nothing
        // to the warnings.
        EXPECT_FALSE(loadBitmap(folder / "floor.png"));
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("bubbles.plist"), HasSubstr("floor.png")));
}

TEST_F(AssetFiles, OurOwnEffectsAreAllAccepted)
{
    // A second reader on the game's real folder; its warnings go to the same list as the
    // fixture's.
    FileAssets ours{OMBREVALE_ASSETS_DIR, [this](std::string_view line) { warnings.emplace_back(line); }};
    int effects = 0;
    for (const auto& file : std::filesystem::directory_iterator(OMBREVALE_ASSETS_DIR))
        if (file.path().extension() == ".plist") {
            ++effects;
            EXPECT_TRUE(ours.emitterSettings(file.path().filename().string())) << file.path().filename();
        }
    // Without this the test would pass on a folder that holds no effects at all.
    EXPECT_GT(effects, 0);
    EXPECT_THAT(warnings, ElementsAre());
}

// The area that effects may cover, divided by that of one particle of the largest size. The cast
// rounds down, so this many fit and one more does not: a coverage of 1,000,000 and a size of 300,
// say, would give 11.
constexpr int kLargestAtOnce = static_cast<int>(kEmitterCaps.coverage / (kEmitterCaps.size * kEmitterCaps.size));

/// Particles of the largest size that live 1 s.
void largest(EmitterSettings& settings, int most, float perSecond)
{
    // The life is not set here, so the 1 s is the default that the caller's settings carry.
    settings.totalParticles = most;
    // With a life of 1 s, the rate is also the number born in a life. If kLargestAtOnce were 10, a
    // rate of 9 would make 9 born and 1 owed, 10 in all, which passes; a rate of 10 would make 11,
    // which does not.
    settings.emissionRate = perSecond;
    settings.startSize = kEmitterCaps.size;
}

TEST_F(AssetFiles, EachValueIsHeldToTheCapsAtBothEndsOfItsVariance)
{
    // Each case changes a plain emitter and says whether it still passes. The cases stand in pairs
    // around a limit where they can. A variance counts in both directions whatever its sign: 40
    // below the cap with a variance of -41 peaks 1 above it, and a size of 10 with -11 reaches
    // down to -1.
    const struct {
        const char* what;
        // A plain function pointer, which the lambdas of the table convert to because they capture
        // nothing.
        void (*change)(EmitterSettings&);
        bool passes;
    } kCases[] = {
        {"a size whose variance reaches the cap",
         [](auto& s) { s.startSize = kEmitterCaps.size - 40, s.startSizeVariance = 40; }, true},
        {"a size whose variance goes beyond it",
         [](auto& s) { s.startSize = kEmitterCaps.size - 40, s.startSizeVariance = 41; }, false},
        {"a negative variance, likewise",
         [](auto& s) { s.startSize = kEmitterCaps.size - 40, s.startSizeVariance = -41; }, false},
        {"a size whose variance falls below 0", [](auto& s) { s.startSize = 10, s.startSizeVariance = -11; }, false},
        {"an end size, likewise", [](auto& s) { s.endSize = kEmitterCaps.size - 40, s.endSizeVariance = -41; }, false},
        {"an end size of the start's, its variance unused", [](auto& s) { s.endSizeVariance = 1'000; }, true},
        {"a life at the cap", [](auto& s) { s.life = kEmitterCaps.life / 2, s.lifeVariance = -kEmitterCaps.life / 2; },
         true},
        {"a life beyond it",
         [](auto& s) { s.life = kEmitterCaps.life / 2 + 1, s.lifeVariance = -kEmitterCaps.life / 2; }, false},
        {"a life that falls below 0", [](auto& s) { s.life = 0.5f, s.lifeVariance = 0.6f; }, false},
        {"particles at the cap", [](auto& s) { s.totalParticles = kEmitterCaps.particles; }, true},
        {"particles beyond it", [](auto& s) { s.totalParticles = kEmitterCaps.particles + 1; }, false},
        {"a rate at the cap", [](auto& s) { s.emissionRate = kEmitterCaps.perSecond; }, true},
        {"a rate beyond it", [](auto& s) { s.emissionRate = kEmitterCaps.perSecond * 1.01f; }, false},
        {"a negative rate", [](auto& s) { s.emissionRate = -1; }, false},
        {"as many of the largest as may be at once",
         [](auto& s) { largest(s, kLargestAtOnce, kEmitterCaps.perSecond); }, true},
        {"one more", [](auto& s) { largest(s, kLargestAtOnce + 1, kEmitterCaps.perSecond); }, false},
        // As many live as are born in the longest life, and one more that was owed, whatever the most is.
        {"as many born in a life", [](auto& s) { largest(s, 100, kLargestAtOnce - 1); }, true},
        {"one more born in a life", [](auto& s) { largest(s, 100, kLargestAtOnce); }, false},
    };
    for (const auto& [what, change, passes] : kCases) {
        SCOPED_TRACE(what);
        // One particle of size 1, born at one a second, with defaults for the rest, so that what
        // the case changes decides the outcome.
        EmitterSettings settings{.totalParticles = 1, .emissionRate = 1, .startSize = 1};
        change(settings);
        if (passes)
            EXPECT_NO_THROW(checkEmitterCaps(settings));
        else
            EXPECT_THROW(checkEmitterCaps(settings), std::runtime_error);
    }
}

} // namespace
} // namespace ombrevale::testing
