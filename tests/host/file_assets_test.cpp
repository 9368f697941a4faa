#include "host/file_assets.h"

#include "host/bitmap.h"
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
    void writeEmitter(std::string_view name, std::string_view entries) const
    {
        writeFile(folder / name, fmt::format("<plist><dict>{}</dict></plist>", entries));
    }

    ScratchFolder folder;
    std::vector<std::string> warnings;
    FileAssets assets{folder.path(), [this](std::string_view line) { warnings.emplace_back(line); }};
};

TEST_F(AssetFiles, APictureIsHalfItsPixelsAndABadOneIsWarnedOfOnce)
{
    ASSERT_TRUE(saveBitmap(*blankBitmap(600, 50, Alpha::None), folder / "wide.png"));
    EXPECT_EQ(assets.pictureSize("wide.png"), (Size{300, 25}));

    writeFile(folder / "cut.png", readFile(folder / "wide.png").substr(0, 22));
    writeFile(folder / "text.png", "this is a text and no picture at all");
    for (int round = 0; round < 2; ++round)
        for (const char* name : {"absent.png", "cut.png", "text.png"})
            EXPECT_EQ(assets.pictureSize(name), std::nullopt) << name;
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("absent.png"), HasSubstr("cut.png"), HasSubstr("text.png")));
}

TEST_F(AssetFiles, AnEmitterTakesEveryKindOfValueAndKeepsTheOtherDefaults)
{
    writeEmitter("fire.plist", R"(
        <key>texture</key><string>Flame.png</string> <!-- A remark. -->
        <key>additive</key><true/>
        <key>totalParticles</key><integer>12</integer>
        <key>speed</key><real> 2.5 </real>
        <key>gravity</key><array><integer>3</integer><real>-40</real></array>
        <key>endColor</key><array><real>1</real><real>0.5</real><real>0</real><real>0.25</real></array>)");

    const EmitterSettings fire = assets.emitterSettings("fire.plist").value();
    EXPECT_EQ(fire.texture, "Flame.png");
    EXPECT_TRUE(fire.additive);
    EXPECT_EQ(fire.totalParticles, 12);
    EXPECT_EQ(fire.speed, 2.5f);
    EXPECT_EQ(fire.gravity, (Vec2{3, -40}));
    EXPECT_THAT(fire.endColor, ::testing::FieldsAre(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(fire.duration, EmitterSettings::kForever);
}

TEST_F(AssetFiles, AnEmitterWithAnyFaultIsRefusedByName)
{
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
                         }) {
        SCOPED_TRACE(entries);
        const std::string name = fmt::format("{}.plist", ++number);
        writeEmitter(name, entries);
        warnings.clear();
        EXPECT_FALSE(assets.emitterSettings(name));
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(name)));
    }
}

TEST_F(AssetFiles, AFifoInPlaceOfAnAssetIsWarnedOfOnceAndNeverWaitedOn)
{
    for (const char* name : {"bubbles.plist", "floor.png"})
        ASSERT_EQ(mkfifo((folder / name).c_str(), 0600), 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(assets.emitterSettings("bubbles.plist"));
        EXPECT_FALSE(assets.pictureSize("floor.png"));
        EXPECT_FALSE(loadBitmap(folder / "floor.png"));
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("bubbles.plist"), HasSubstr("floor.png")));
}

} // namespace
} // namespace ombrevale::testing
