#include "tests/support/baked_picture.h"
#include "tests/support/playthrough.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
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

    /// The pixels that are solid in one of the two pictures, which are of one size, and not in the other, as design
    /// points from the bottom left corner.
    [[nodiscard]] std::vector<Vec2> differences(const Drawn& other) const
    {
        std::vector<Vec2> found;
        for (int y = 0; y < picture_.height(); ++y)
            for (int x = 0; x < picture_.width(); ++x)
                if (solid(x, y) != other.solid(x, y))
                    found.push_back({(static_cast<float>(x) + 0.5f) / kPerPoint,
                                     (static_cast<float>(picture_.height() - y) - 0.5f) / kPerPoint});
        return found;
    }

private:
    static constexpr float kPerPoint = 2;
    /// Shadows and soft edges are not a surface to stand on.
    static constexpr std::uint8_t kSolid = 200;

    [[nodiscard]] static int column(float x) { return static_cast<int>(std::floor(x * kPerPoint)); }
    [[nodiscard]] int row(float y) const { return picture_.height() - 1 - static_cast<int>(std::floor(y * kPerPoint)); }
    [[nodiscard]] bool solid(int x, int y) const { return picture_.opacity(x, y) >= kSolid; }

    BakedPicture picture_;
};

/// How the scene places a picture: the point `pivot` of it on `position`, turned so many degrees clockwise.
Transform placing(Vec2 position, Vec2 pivot, float degrees)
{
    const Vec2 heading{std::cos(radians(degrees)), -std::sin(radians(degrees))};
    Transform placed{heading, {-heading.y, heading.x}, position};
    placed.origin = placed.origin - placed.turn(pivot);
    return placed;
}

Vec2 scaled(Vec2 anchor, Size size)
{
    return {anchor.x * size.width, anchor.y * size.height};
}

/// The body, bent and then straight, as the scene places it while the lamp lies fallen.
constexpr std::string_view kBent = "LVR_PopLamp_Joint_1.png";
constexpr std::string_view kStraight = "LVR_PopLamp_Joint_3.png";
constexpr Vec2 kBodyAt{195.58f, 494.34f};
constexpr Vec2 kBodyAnchor{0.19f, 0.5f};
/// Where the body holds the top, which turns about the corner of its own picture.
constexpr Vec2 kKnuckle{263.58f, 182.78f};
constexpr Vec2 kTopAnchor{0.02f, 0.95f};

/// Where the scene puts the body and the top once the top is hammered in line, and how far each has turned by then.
constexpr Vec2 kStoodUpAt{382.98f, 365.39f};
constexpr float kStoodUpTurn = -55;
constexpr Vec2 kMendedTopAt{261.53f, 181.25f};
constexpr float kMendedTopTurn = 3 * -16.6f;

/// The silhouette, and its knuckle, where the places of the parts put it.
constexpr Vec2 kSilhouetteAt{385.02f, 574.94f};
constexpr Vec2 kSilhouetteKnuckle{385.02f, 605.94f};

/// Where the face of the hammer comes down at every blow, from the ring that it is brought to.
constexpr Vec2 kHammerFace{-7, -6};
/// The sparkle once the top is in line.
constexpr Vec2 kUpperSparkle{402.43f, 572.64f};

TEST(StandingLamp, EveryBlowAndItsSparkleFallOnTheLamp)
{
    const Vec2 corner = kBodyAt - scaled(kBodyAnchor, Drawn(kBent).size());
    for (const std::string_view picture : {kBent, kStraight}) {
        const Drawn body(picture);
        for (const Vec2 joint : {kLowerJoint, kUpperJoint}) {
            EXPECT_TRUE(body.at(joint - corner)) << picture << " at " << joint.x;
            EXPECT_TRUE(body.at(joint + kHammerFace - corner)) << picture << " at " << joint.x;
        }
        // The sparkles: the lower joint's at the body's place, just above the rim of the foot; the upper one's on the
        // knuckle.
        EXPECT_TRUE(body.near(kBodyAt - corner, 20)) << picture;
        EXPECT_TRUE(body.at(kUpperSparkle - corner)) << picture;
    }
}

TEST(StandingLamp, StraighteningTheLowerJointLeavesTheFootAndTheKnuckleWhereTheyLie)
{
    const Drawn bent(kBent);
    const Drawn straight(kStraight);
    ASSERT_EQ(bent.size(), straight.size());
    const Vec2 corner = kBodyAt - scaled(kBodyAnchor, bent.size());
    const std::vector<Vec2> changed = bent.differences(straight);
    // Enough to see the bend, and nothing but the bend.
    EXPECT_GT(changed.size(), 400u);
    float farthest = 0;
    for (const Vec2 point : changed) {
        const Vec2 off = point + corner - kLowerJoint;
        farthest = std::max(farthest, std::hypot(off.x, off.y));
    }
    EXPECT_LT(farthest, 50);
}

TEST(StandingLamp, TurnsItsTopAboutTheKnuckleAndStandsUpStraightInTheShapeOfItsSilhouette)
{
    // The knuckle is the body's; the top's stem starts at its rim, so that the two meet at every angle.
    const Drawn top("LVR_PopLamp_Joint_2.png");
    const Vec2 pivot = scaled(kTopAnchor, top.size());
    EXPECT_FALSE(top.at(pivot));
    EXPECT_TRUE(top.near(pivot, 20));
    {
        Game game;
        openTask(game, 5);
        Player player(game);
        const Rect bodyBox = player.all("LVR_PopLamp_Joint_1").at(0).box;
        const Rect topBox = player.all("LVR_PopLamp_Joint_2").at(0).box;
        EXPECT_NEAR(topBox.x + pivot.x, bodyBox.x + kKnuckle.x, 0.01f);
        EXPECT_NEAR(topBox.y + pivot.y, bodyBox.y + kKnuckle.y, 0.01f);
    }

    // Stood up, body and top together cover the silhouette, knuckle on knuckle: the lamp lands a little beside it.
    const Drawn body(kStraight);
    const Drawn silhouette("LVR_PopLamp_ComplteLamp.png");
    const Transform stood = placing(kStoodUpAt, scaled(kBodyAnchor, body.size()), kStoodUpTurn);
    const Transform stoodTop = stood * placing(kMendedTopAt, pivot, kMendedTopTurn);
    const Vec2 shift = stood.apply(kKnuckle) - kSilhouetteKnuckle;
    const Vec2 corner = kSilhouetteAt - Vec2{silhouette.size().width / 2, silhouette.size().height / 2};
    int both = 0;
    int either = 0;
    for (float y = 0; y < silhouette.size().height; y += 1)
        for (float x = 0; x < silhouette.size().width; x += 1) {
            const Vec2 point = corner + Vec2{x, y} + shift;
            const bool lamp = body.at(stood.undo(point)) || top.at(stoodTop.undo(point));
            both += lamp && silhouette.at({x, y});
            either += lamp || silhouette.at({x, y});
        }
    EXPECT_GT(static_cast<float>(both) / static_cast<float>(either), 0.9f);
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
