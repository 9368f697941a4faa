#include "tests/host/support/real_game.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <regex>
#include <span>

namespace ombrevale::testing {
namespace {

constexpr int kKeys = 14;
constexpr float kPixelsPerPoint = 2;

/// The boxes of the pictures that the remote task shows once it has opened, by picture.
std::map<std::string, Rect> remoteTaskOn(const char* size)
{
    Process tool({kReplayProgram, "-", "--size", size}, {}, "wait 2\nopen 2\nwait 3\nlook");
    EXPECT_EQ(tool.exitStatus(), 0) << tool.errors();
    const std::regex sprite(R"re("picture": "([^"]+)", "box": \[([-\d.]+), ([-\d.]+), ([-\d.]+), ([-\d.]+)\])re");
    std::map<std::string, Rect> boxes;
    const std::string output = tool.output();
    for (auto match = std::sregex_iterator(output.begin(), output.end(), sprite); match != std::sregex_iterator();
         ++match)
        boxes[(*match)[1]] = {std::stof((*match)[2]), std::stof((*match)[3]), std::stof((*match)[4]),
                              std::stof((*match)[5])};
    return boxes;
}

Surface picture(const std::string& name)
{
    Surface bitmap = loadBitmap(std::filesystem::path(OMBREVALE_ASSETS_DIR) / name);
    EXPECT_TRUE(bitmap) << name;
    return bitmap;
}

/// The pixel of a picture, standing in that box, that lies under a point of the layer.
Color pixelAt(const SDL_Surface& bitmap, const Rect& box, Vec2 point)
{
    return colorAt(bitmap, static_cast<int>((point.x - box.x) * kPixelsPerPoint),
                   static_cast<int>((box.y + box.height - point.y) * kPixelsPerPoint));
}

/// The highest and the lowest point of the layer at which the picture draws anything.
std::pair<float, float> drawnHeights(const SDL_Surface& bitmap, const Rect& box)
{
    constexpr std::uint32_t kFaint = 8;
    std::vector<int> rows;
    for (int y = 0; y < bitmap.h; ++y)
        if (std::ranges::any_of(std::span(rowOf(bitmap, y), bitmap.w), [&](std::uint32_t pixel) {
                return (pixel & bitmap.format->Amask) >> bitmap.format->Ashift > kFaint;
            }))
            rows.push_back(y);
    const auto height = [&](int row) { return box.y + box.height - static_cast<float>(row) / kPixelsPerPoint; };
    return {height(rows.front()), height(rows.back() + 1)};
}

TEST(RemoteControlPicture, StaysInsideTheFramesOpeningOnBothSides)
{
    const Surface front = picture("LVR_FrontRemote.png");
    const Surface back = picture("LVR_BackRemote.png");
    ASSERT_EQ(std::pair(back->w, back->h), std::pair(front->w, front->h));
    for (const char* size : {"768x1024", "1080x2400"}) {
        auto boxes = remoteTaskOn(size);
        const Rect opening = boxes["LVR_CommonPopup_BG1.png"];
        const Rect remote = boxes["LVR_FrontRemote.png"];
        for (const Surface* side : {&front, &back}) {
            const auto [top, bottom] = drawnHeights(**side, remote);
            EXPECT_LE(top, opening.y + opening.height) << size;
            EXPECT_GE(bottom, opening.y) << size;
        }
    }
}

TEST(RemoteControlPicture, ShowsAnEmptySocketUnderEveryKey)
{
    const Surface front = picture("LVR_FrontRemote.png");
    auto boxes = remoteTaskOn("768x1024");
    const Rect remote = boxes["LVR_FrontRemote.png"];
    // Across the middle of every key's place the case is dark and bare: no printed sign, no plastic.
    constexpr int kSocketAtMost = 0x60;
    for (int key = 1; key <= kKeys; ++key) {
        const Vec2 place = boxes[fmt::format("LVR_RemoteOldButton_{}.png", key)].centre();
        for (float dx = -18; dx <= 18; dx += 0.5f)
            for (float dy = -3.5f; dy <= 3.5f; dy += 0.5f) {
                const Color pixel = pixelAt(*front, remote, place + Vec2{dx, dy});
                ASSERT_LE(static_cast<int>(std::max({pixel.red, pixel.green, pixel.blue})), kSocketAtMost)
                    << "key " << key << " at " << dx << ", " << dy;
            }
    }
}

} // namespace
} // namespace ombrevale::testing
