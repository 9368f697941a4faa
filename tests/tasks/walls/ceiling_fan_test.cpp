/*
 * Plays the ceiling fan job and measures the blades from their pictures' pixels as well as from
 * sprite positions. solidPoints turns a baked picture into screen points, and reachOf reduces
 * those to an angle and a length from the hub, which the tests compare between blades. throwBlade
 * and playUpToTheNewBlades bring the fan to the stage a test needs: both broken blades must go
 * before the fan hangs straight, and the cleaning follows.
 */
#include "engine/assets.h"
#include "tests/support/baked_picture.h"
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kBody = "LVR_PopFan.png";
constexpr std::string_view kNewBlade = "LVR_PopFan_PnlWing";
/// From the lower left corner of the fan's picture: where the blades' brackets meet, under the hanging point.
constexpr Vec2 kHub{60.2f, 58};

/// The points of a sprite on the screen that its baked picture covers.
std::vector<Vec2> solidPoints(const SeenSprite& sprite)
{
    const BakedPicture picture(sprite.picture);
    const auto width = static_cast<float>(picture.width());
    const auto height = static_cast<float>(picture.height());
    std::vector<Vec2> points;
    // Rows count down from the picture's top while the screen's y grows upwards, hence top() minus
    // the row. The half steps aim at pixel centres: a picture 100 pixels wide in a box 50 wide
    // puts column 0 at 0.25 from the left edge.
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column)
            if (picture.opacity(column, row) > 128)
                points.push_back({sprite.box.x + (static_cast<float>(column) + 0.5f) * sprite.box.width / width,
                                  sprite.box.top() - (static_cast<float>(row) + 0.5f) * sprite.box.height / height});
    return points;
}

struct Reach {
    float degrees = 0; ///< Anticlockwise from pointing right.
    float length = 0;
};

/// Where a blade points from the hub, judged by the outer part of it that one sees beyond the fan's body.
Reach reachOf(const SeenSprite& blade, Vec2 hub)
{
    const std::vector<Vec2> points = solidPoints(blade);
    float length = 0;
    for (const Vec2 point : points)
        length = std::max(length, distance(point, hub));
    // Needs the full length first, hence two passes. With a length of 200 only points beyond 140
    // count, which leaves out the root near the body; their offsets add up to a vector along the
    // blade.
    Vec2 sum{};
    for (const Vec2 point : points)
        if (distance(point, hub) > 0.7f * length)
            sum += point - hub;
    // atan2 gives angles from -180 to 180, so neighbours on either side of 180 look far apart
    // until the gap is wrapped.
    return {std::atan2(sum.y, sum.x) * 180 / std::numbers::pi_v<float>, length};
}

bool inOwnColours(const SeenSprite& sprite)
{
    return sprite.color == kWhite;
}

void throwBlade(Player& player, std::string_view blade)
{
    player.take(blade);
    player.bringToArrow(kAtTheFinger);
}

void playUpToTheNewBlades(Player& player)
{
    throwBlade(player, "LVR_PopFan_DamageWing_1");
    throwBlade(player, "LVR_PopFan_DamageWing_0");
    player.spray();
    player.towel();
}

void play(Player& player)
{
    playUpToTheNewBlades(player);
    for (int blade = 0; blade < 3; ++blade)
        player.useOnRing(kNewBlade);
}

const Listed
    kListed({.name = "CeilingFan", .task = 13, .scene = "LVR_FanClean", .stores = {"ToolDoneValue_13"}, .play = play});

TEST(CeilingFan, HangsAskewUntilBothBladesAreInTheBin)
{
    Game game;
    Player player(game);
    openTask(game, 13);
    const Vec2 askew = player.where(kBody);
    throwBlade(player, "LVR_PopFan_DamageWing_0");
    game.wait(2);
    EXPECT_EQ(player.where(kBody), askew);
    throwBlade(player, "LVR_PopFan_DamageWing_1");
    game.wait(2);
    EXPECT_GT(player.where(kBody).x, askew.x + 25);
}

TEST(CeilingFan, BladeLetGoOfFliesBackInFrontOfTheFanAndOnlyThenGoesBehindIt)
{
    Game game;
    Player player(game);
    const auto bladeInFront = [&] {
        const std::vector<SeenSprite> seen = game.look().sprites;
        const auto at = [&](std::string_view picture) {
            return std::ranges::find_if(seen,
                                        [&](const SeenSprite& sprite) { return sprite.picture.starts_with(picture); });
        };
        // The sprites are listed from back to front, so the later iterator belongs to the one
        // drawn in front.
        return at("LVR_PopFan_DamageWing_0") > at(kBody);
    };
    openTask(game, 13);
    ASSERT_FALSE(bladeInFront());
    player.grab("LVR_PopFan_DamageWing_0");
    player.bringTo({300, 300});
    for (int step = 0; step < 25; ++step) {
        game.step();
        ASSERT_TRUE(bladeInFront()) << step;
    }
    game.wait(0.5f);
    EXPECT_FALSE(bladeInFront());
}

TEST(CeilingFan, OnAPhoneTheBladeSparklesInPlaceAndRingsMarkTheOpenPlacesUntilItIsDropped)
{
    Game game({.view = kTallPhone});
    Player player(game);
    openTask(game, 13);
    playUpToTheNewBlades(player);
    player.useOnRing(kNewBlade);
    ASSERT_FALSE(player.sparkles().empty());
    EXPECT_LT(distance(player.sparkles().back(), player.where("LVR_PopFan_Wing_0")), 0.1f);

    player.take(kNewBlade);
    // Two of three places are open, and their rings must lie on blades 1 and 2 in that order.
    ASSERT_EQ(player.rings().size(), 2u);
    EXPECT_LT(distance(player.rings()[0], player.where("LVR_PopFan_Wing_1")), 0.1f);
    EXPECT_LT(distance(player.rings()[1], player.where("LVR_PopFan_Wing_2")), 0.1f);
    player.lift();
    game.wait(1);
    EXPECT_TRUE(player.rings().empty());
    // Only the fitted blade is left: the shadows go away with the rings.
    EXPECT_EQ(player.all("LVR_PopFan_Wing").size(), 1u);
}

TEST(CeilingFan, TheThreeNewBladesStandEvenlyAroundTheHub)
{
    Game game;
    Player player(game);
    openTask(game, 13);
    play(player);

    // Both broken blades are gone by now and the fan hangs straight, so the box's lower left
    // corner is the picture's own.
    const Vec2 hub = Vec2{player.all(kBody).back().box.x, player.all(kBody).back().box.y} + kHub;
    const std::vector<SeenSprite> blades = player.all("LVR_PopFan_Wing_");
    ASSERT_EQ(blades.size(), 3u);
    std::vector<Reach> reaches;
    for (const SeenSprite& blade : blades)
        reaches.push_back(reachOf(blade, hub));
    std::ranges::sort(reaches, {}, &Reach::degrees);
    for (std::size_t i = 0; i < reaches.size(); ++i) {
        // The last blade is paired with the first. For -150, -30 and 90 degrees the last
        // difference is -240, which becomes 120 by adding 360; the first two reach 480 and fmod
        // brings them to 120.
        const Reach& next = reaches[(i + 1) % reaches.size()];
        const float gap = std::fmod(next.degrees - reaches[i].degrees + 360, 360.0f);
        EXPECT_NEAR(gap, 120, 4) << "after the blade pointing at " << reaches[i].degrees << " degrees";
        EXPECT_NEAR(next.length, reaches[i].length, 8);
    }
}

TEST(CeilingFan, NewBladesReachAsFarFromTheHubAsTheBrokenOnesTheyReplace)
{
    Game game;
    Player player(game);
    openTask(game, 13);
    const auto hub = [&] {
        // The fan hangs askew at first, so its hub is found from its picture's corners.
        const std::array<Vec2, 4> corners = player.all(kBody).back().corners;
        const BakedPicture body(kBody);
        const Size size{static_cast<float>(body.width()) / Assets::kPixelsPerPoint,
                        static_cast<float>(body.height()) / Assets::kPixelsPerPoint};
        // Walks along the picture's own edges, from corner 0 to 1 for x and from 0 to 3 for y,
        // each by the hub's share of the size, so the result holds at any tilt.
        return corners[0] + (corners[1] - corners[0]) * (kHub.x / size.width) +
               (corners[3] - corners[0]) * (kHub.y / size.height);
    };
    std::vector<float> lengths;
    // The broken blades have to be measured before play throws them away; the hub is worked out
    // again afterwards because the fan moves meanwhile.
    for (const SeenSprite& blade : player.all("LVR_PopFan_DamageWing_"))
        lengths.push_back(reachOf(blade, hub()).length);
    ASSERT_EQ(lengths.size(), 2u);
    play(player);
    for (const SeenSprite& blade : player.all("LVR_PopFan_Wing_"))
        lengths.push_back(reachOf(blade, hub()).length);
    ASSERT_EQ(lengths.size(), 5u);
    const auto [shortest, longest] = std::ranges::minmax(lengths);
    EXPECT_LT(longest - shortest, 8) << "from " << shortest << " to " << longest;
}

TEST(CeilingFan, OpenPlacesBlinkAsShadowsAndAFittedBladeShowsItsWood)
{
    Game game;
    Player player(game);
    openTask(game, 13);
    playUpToTheNewBlades(player);
    player.useOnRing(kNewBlade);
    player.take(kNewBlade);

    // The fitted blade, the one carried and the two places still open.
    const std::vector<SeenSprite> blades = player.all("LVR_PopFan_Wing_");
    ASSERT_EQ(blades.size(), 4u);
    // Four sprites match, but only the fitted blade and the carried one are untinted.
    EXPECT_EQ(std::ranges::count_if(blades, inOwnColours), 2);
    EXPECT_TRUE(inOwnColours(blades.back())) << "the carried blade is drawn in front";
}

} // namespace
} // namespace ombrevale::testing
