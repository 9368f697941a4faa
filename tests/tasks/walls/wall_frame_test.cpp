/*
 * Plays the replacement of a cracked mirror and its frame, then checks the order of the two, how
 * the mirror passes into the bin, and where the new one sparkles. play() and the sparkle test
 * share playUpToTheNewParts(), which bins both old parts and uses the towel.
 */
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kCrackedMirror = "LVR_PopFrame_CrackItm_0";
constexpr std::string_view kCrackedFrame = "LVR_PopFrame_CrackItm_1";
constexpr std::string_view kNewMirror = "LVR_PopFrame_ThumbMirror";

void playUpToTheNewParts(Player& player)
{
    player.game.snapshot();
    player.tap(player.where(kCrackedMirror));
    // The mirror goes first: while it hangs, the frame cannot be taken and has no ring.
    for (const std::string_view part : {kCrackedMirror, kCrackedFrame}) {
        player.take(part);
        player.bringToArrow(kAtTheFinger);
        player.game.wait(0.7f);
        player.game.snapshot();
    }
    player.towel();
}

void play(Player& player)
{
    playUpToTheNewParts(player);
    player.useOnRing(kNewMirror);
    player.useOnRing("LVR_PopFrame_ThumbFrame");
}

const Listed kListed(
    {.name = "WallFrame", .task = 17, .scene = "LVR_FrameRepair", .stores = {"ToolDoneValue_17"}, .play = play});

TEST(WallFrame, FrameWaitsForTheMirrorWhichShrinksBeforeItGoesBehindTheBinsFront)
{
    Game game({.view = kTallPhone});
    Player player(game);
    openTask(game, 17);
    player.tap(player.where(kCrackedMirror));
    game.wait(1.1f);
    ASSERT_EQ(player.rings().size(), 1u);
    EXPECT_LT(distance(player.rings()[0], player.where(kCrackedMirror)), 10);

    const Rect frame = player.all(kCrackedFrame).front().box;
    // A point 30 units below the frame's top edge; that no arrow shows means the frame was not
    // picked up.
    player.press({frame.centre().x, frame.top() - 30});
    EXPECT_FALSE(player.sees(kArrow));
    player.lift();

    const auto mirrorIsInFront = [&] {
        // Sprites are listed from back to front, so the mirror is in front if the bin's front
        // picture does not come after it.
        const std::vector<SeenSprite> seen = game.look().sprites;
        const auto mirror = std::ranges::find(seen, std::string(kCrackedMirror) + ".png", &SeenSprite::picture);
        return std::ranges::find(mirror, seen.end(), "Dustbin_2.png", &SeenSprite::picture) == seen.end();
    };
    player.take(kCrackedMirror);
    player.moveTo(player.where(kArrow));
    game.wait(0.4f);
    EXPECT_TRUE(mirrorIsInFront());
    game.wait(0.3f);
    EXPECT_FALSE(mirrorIsInFront());
    // The frame gets its ring later than the mirror goes behind the bin: none after 0.7 in all,
    // one after 1.2.
    EXPECT_TRUE(player.rings().empty());
    game.wait(0.5f);
    EXPECT_EQ(player.rings().size(), 1u);
}

TEST(WallFrame, NewMirrorSparklesWhereItHangsOnAPhoneAsOnATablet)
{
    const auto sparkle = [](Size view) {
        Game game({.view = view});
        Player player(game);
        openTask(game, 17);
        playUpToTheNewParts(player);
        player.useOnRing(kNewMirror);
        const std::vector<Vec2> sparkles = player.sparkles();
        // An ASSERT needs a function that returns void, so the lambda throws instead; back() on an
        // empty vector would be undefined.
        if (sparkles.empty())
            throw Stuck("the mirror gave off no sparkle");
        return sparkles.back();
    };
    EXPECT_LT(distance(sparkle(kTallPhone), sparkle(kTablet)), 0.1f);
}

} // namespace
} // namespace ombrevale::testing
