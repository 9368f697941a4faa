#include "tests/host/support/real_game.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <regex>

namespace ombrevale::testing {

namespace {

/// The box of the first sprite with this picture that a look shows.
Rect boxOf(const std::string& look, std::string_view picture)
{
    const std::regex pattern(
        fmt::format(R"("picture": "{}", "box": \[([-\d.]+), ([-\d.]+), ([\d.]+), ([\d.]+)\])", picture));
    std::smatch found;
    if (!std::regex_search(look, found, pattern)) {
        ADD_FAILURE() << picture << " is not in sight";
        return {};
    }
    return {std::stof(found[1]), std::stof(found[2]), std::stof(found[3]), std::stof(found[4])};
}

/// How far the clear rows at the top of a baked picture reach down, in design points.
float clearTop(const std::string& picture)
{
    const Surface bitmap = loadBitmap(std::filesystem::path(OMBREVALE_ASSETS_DIR) / picture);
    for (int y = 0; y < bitmap->h; ++y)
        for (int x = 0; x < bitmap->w; ++x)
            if (rowOf(*bitmap, y)[x] >> 24 != 0)
                return static_cast<float>(y) / 2;
    return static_cast<float>(bitmap->h) / 2;
}

TEST(TaskArt, ChandelierHangsFromTheCeilingInsideTheFrameNotFromItsRim)
{
    Process tool({kReplayProgram, "-"}, {}, "open 14 2\nwait 4\nlook\n");
    ASSERT_EQ(tool.exitStatus(), 0) << tool.errors();
    const std::string look = tool.output();
    const Rect stand = boxOf(look, "LVR_popJummar_mainStand.png");
    const Rect opening = boxOf(look, "LVR_CommonSmallJummarPopupBG.png");
    EXPECT_LE(stand.y + stand.height - clearTop("LVR_popJummar_mainStand.png"), opening.y + opening.height);
}

} // namespace
} // namespace ombrevale::testing
