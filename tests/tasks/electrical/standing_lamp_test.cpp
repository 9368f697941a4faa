#include "tests/support/baked_picture.h"
#include "tests/support/playthrough.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

void straighten(Player& player)
{
    for (int joint = 0; joint < 2; ++joint) {
        player.useOnRing("LVR_PnlHummer", kHammerHead);
        player.game.wait(1.95f);
        player.game.snapshot();
    }
    for (const float pause : {1.8f, 0.65f, 0.9f}) {
        player.game.wait(pause);
        player.game.snapshot();
    }
}

void play(Player& player)
{
    straighten(player);
    for (const std::string part : {"3", "1", "4", "2"})
        player.fit("LVR_PopLamp_Thumb_" + part, "LVR_PopLamp_SetItem_" + part);
    EXPECT_FALSE(player.sees("LVR_PopLamp_ComplteLamp"));
}

const Listed kListed(
    {.name = "StandingLamp", .task = 5, .scene = "LVR_StandLampRepair", .stores = {"ToolDoneValue_5"}, .play = play});

constexpr Vec2 kLowerJoint{247.81f, 463.64f};
constexpr Vec2 kUpperJoint{407.55f, 574.18f};

TEST(StandingLamp, HammerLetGoShortOfTheRingComesBackForTheSameJointAndStraightensOnlyThatOne)
{
    Game game;
    Player player(game);
    openTask(game, 5);
    const Rect top = player.all("LVR_PopLamp_Joint_2").at(0).box;

    player.grab("LVR_PnlHummer");
    EXPECT_THAT(player.rings(), ElementsAre(kLowerJoint));
    player.moveTo({600, 300});
    player.lift();
    EXPECT_THAT(player.rings(), IsEmpty());
    player.grab("LVR_PnlHummer");
    EXPECT_THAT(player.rings(), ElementsAre(kLowerJoint));
    player.lift();

    player.useOnRing("LVR_PnlHummer", kHammerHead);
    player.waitFor("LVR_PnlHummer");
    EXPECT_TRUE(player.sees("LVR_PopLamp_Joint_3"));
    EXPECT_EQ(player.all("LVR_PopLamp_Joint_2").at(0).box, top);
    player.grab("LVR_PnlHummer");
    EXPECT_THAT(player.rings(), ElementsAre(kUpperJoint));
}

/// Where a baked picture is drawn solid, in design points from its bottom left corner.
class Drawn {
public:
    explicit Drawn(std::string_view picture) : picture_(picture) {}

    [[nodiscard]] Size size() const
    {
        return {static_cast<float>(picture_.width()) / kPerPoint, static_cast<float>(picture_.height()) / kPerPoint};
    }

    [[nodiscard]] bool at(Vec2 point) const { return solid(column(point.x), row(point.y)); }

    [[nodiscard]] bool near(Vec2 point, float distance) const
    {
        for (float dx = -distance; dx <= distance; dx += 0.5f)
            for (float dy = -distance; dy <= distance; dy += 0.5f)
                if (dx * dx + dy * dy <= distance * distance && at(point + Vec2{dx, dy}))
                    return true;
        return false;
    }

    /// The height of the lowest solid row.
    [[nodiscard]] float lowest() const
    {
        for (int y = picture_.height() - 1; y >= 0; --y)
            for (int x = 0; x < picture_.width(); ++x)
                if (solid(x, y))
                    return static_cast<float>(picture_.height() - 1 - y) / kPerPoint;
        return size().height;
    }

    /// From the first solid point of the row at that height to its last.
    [[nodiscard]] float widthAt(float height) const
    {
        int first = -1;
        int last = -1;
        for (int x = 0; x < picture_.width(); ++x)
            if (solid(x, row(height))) {
                first = first < 0 ? x : first;
                last = x;
            }
        return first < 0 ? 0 : static_cast<float>(last - first + 1) / kPerPoint;
    }

private:
    static constexpr float kPerPoint = 2;
    /// Shadows and soft edges are not a surface to stand on.
    static constexpr std::uint8_t kSolid = 200;

    [[nodiscard]] static int column(float x) { return static_cast<int>(x * kPerPoint); }
    [[nodiscard]] int row(float y) const { return picture_.height() - 1 - static_cast<int>(y * kPerPoint); }
    [[nodiscard]] bool solid(int x, int y) const { return picture_.opacity(x, y) >= kSolid; }

    BakedPicture picture_;
};

/// The body's pictures, bent and half mended, and where each holds the top, as the scene places it on them.
constexpr std::string_view kBodies[] = {"LVR_PopLamp_Joint_1.png", "LVR_PopLamp_Joint_3.png"};
constexpr Vec2 kKnuckle{263.58f, 182.78f};
/// The top turns about this point of its own picture.
constexpr Vec2 kTopPivot{0.02f, 0.95f};

TEST(StandingLamp, StandsLevelOnItsFootAndTurnsItsTopAboutTheKnuckle)
{
    for (const std::string_view body : kBodies) {
        const Drawn drawn(body);
        // The picture's bottom edge is the floor: the foot reaches it, and its rim lies level a little above.
        EXPECT_LT(drawn.lowest(), 2) << body;
        EXPECT_GT(drawn.widthAt(drawn.lowest() + 12), 90) << body;
        EXPECT_TRUE(drawn.at(kKnuckle)) << body;
    }

    // The knuckle is the body's; the top's stem starts at its rim, so that the two meet at every angle.
    const Drawn top("LVR_PopLamp_Joint_2.png");
    const Vec2 pivot{top.size().width * kTopPivot.x, top.size().height * kTopPivot.y};
    EXPECT_FALSE(top.at(pivot));
    EXPECT_TRUE(top.near(pivot, 20));

    // And these are the points that the scene joins.
    Game game;
    openTask(game, 5);
    Player player(game);
    const Rect bodyBox = player.all("LVR_PopLamp_Joint_1").at(0).box;
    const Rect topBox = player.all("LVR_PopLamp_Joint_2").at(0).box;
    EXPECT_NEAR(topBox.x + pivot.x, bodyBox.x + kKnuckle.x, 0.01f);
    EXPECT_NEAR(topBox.y + pivot.y, bodyBox.y + kKnuckle.y, 0.01f);
}

TEST(StandingLamp, StandsItsMenuPictureInTheTopLeftCornerOnEveryScreen)
{
    for (const auto& [view, lift] : {std::pair{kTablet, 0.f}, std::pair{kPhone, 128.f}}) {
        Game game({.view = view});
        openTask(game, 5);
        EXPECT_EQ(Player(game).where("setting_Menu"), (Vec2{55, 969 + lift})) << view.width;
    }
}

TEST(StandingLamp, PartsLieApartInThePanelSoThatOneTouchTakesOne)
{
    Game game;
    Player player(game);
    openTask(game, 5);
    straighten(player);
    game.wait(2);

    const std::vector<SeenSprite> items = player.all("LVR_PopLamp_Thumb");
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_LT(items[i - 1].box.right(), items[i].box.x);
    EXPECT_FALSE(player.sees("LVR_PopLamp_SetItem"));
}

} // namespace
} // namespace ombrevale::testing
