/*
 * Plays the room's chores through simulated touches and checks what is seen, stored and heard.
 * Tests start from a fresh store or from one built for a given stage, then let the player act by
 * picture name or by point, and compare the stage, the saved progress and the rings on show.
 * Stages count from 0, and at `kTaskStage` the room is finished. Rings are seen only in the
 * current view, so counting them over the whole room means scrolling, which tests must undo where
 * the view matters afterwards.
 */
#include "in_room.h"

namespace ombrevale::testing {
namespace {

using ::testing::Not;
using ::testing::SizeIs;

constexpr std::string_view kOpenDoor = "LVR_TV_TableDoorOpen";

/// The keys of the room's progress, without those of the shell.
Saved progressIn(Saved saved)
{
    const Saved known = savedWithAllBut();
    std::erase_if(saved, [&](const auto& entry) { return !known.contains(entry.first); });
    return saved;
}

/// Over the whole width of the room.
std::size_t countRings(RoomPlayer& player)
{
    // A ring seen from several views must count once, so the scroll is taken off and the place
    // rounded. The quarter keeps halves away from the rounding edge: 100.499 and 100.501 would
    // become 100 and 101, but with it both give 101.
    std::set<std::pair<long, long>> spots;
    for (const float view : kViews) {
        player.scrollTo(view);
        for (const Vec2 ring : player.rings())
            spots.emplace(std::lround(ring.x - player.scroll() + 0.25f), std::lround(ring.y + 0.25f));
    }
    return spots.size();
}

TEST(Chores, ArePlayedFromAFreshStoreWithOneCommitForEachStage)
{
    InRoom in;
    // Commits made while the room was being set up would shift the stages compared below.
    in.game.store.commits.clear();
    in.player.playChores();

    ASSERT_THAT(in.game.store.commits, SizeIs(kTaskStage));
    // Commit 0 must hold the progress after the first stage, and so on: a stage is stored when it
    // is done, not when it begins.
    for (int stage = 1; stage <= kTaskStage; ++stage)
        EXPECT_EQ(progressIn(in.game.store.commits[stage - 1]), savedAtStage(stage)) << stage;
    for (const float view : kViews) {
        in.player.scrollTo(view);
        in.game.snapshot();
        for (const SeenSprite& sprite : in.game.look().sprites)
            EXPECT_THAT(sprite.picture, Not(::testing::ContainsRegex("Dirt|Web|Water|Dustbin|Tool|Bubble|Round|Open")));
    }
}

TEST(Chores, AreFinishedByAClumsyPlayerOnPhones)
{
    for (const Size view : {kPhone, kTallPhone}) {
        InRoom in({}, view, Player::Manner::Clumsy);
        in.player.playChores();
        EXPECT_EQ(in.stage(), kTaskStage);
    }
}

TEST(Chores, ARebuiltRoomShowsItsStageAndIsPlayedOn)
{
    // The two open doors carry rings of their own from stage 7 through stage 13, where they are
    // the only ones left.
    constexpr std::size_t kDoors = 2;
    const std::pair<std::string_view, std::size_t> kStages[] = {
        {"Dustbin_1", 14},
        {"LVR_BrushTool", 4},
        {"LVR_FloorDirtTool", 6},
        {"LVR_JaduTool", 4},
        {"LVR_MopTool", 4},
        {"LVR_SpiderTool", 18},
        {"LVR_SpongeTool", 15},
        {"LVR_TowelTool", 2 + kDoors},
        {"LVR_SprayTool", 2 + kDoors},
        {"LVR_ViperTool", 2 + kDoors},
        {"LVR_SprayTool", 5 + kDoors},
        {"LVR_TowelTool", 5 + kDoors},
        {"LVR_SmallFrame", 6 + kDoors},
        {kOpenDoor, kDoors},
        {"LVR_ChimniTilePnl", 4},
        {kCleanButton, 0},
    };
    for (int stage = 0; const auto& [picture, rings] : kStages) {
        SCOPED_TRACE(stage);
        InRoom in(savedAtStage(stage));
        EXPECT_TRUE(in.player.sees(picture));
        EXPECT_EQ(in.player.sees(kCleanButton), stage == kTaskStage);
        // Counting the rings scrolls the room, so the view it opened with is put back before the
        // stage is played.
        const float view = in.player.scroll();
        EXPECT_EQ(countRings(in.player), rings);
        in.player.scrollTo(view);
        in.finishStage();
        // The count goes up here, so the comparison is with the following stage, while all above
        // used the current one. At the end 16 is held to 15: finishing a finished room changes
        // nothing.
        EXPECT_EQ(progressIn(in.game.store.saved), savedAtStage(std::min(++stage, kTaskStage)));
    }
}

TEST(Chores, AStoredStageWithNothingToPlayGoesOnFromTheFirstChoreNotDone)
{
    struct Case {
        int reached, stored, expected;
    };
    // The stored number disagrees with the chores marked as done, and the marks decide: stage 5
    // stays 5 whether 16 or 2 is stored. Only {9, 99, 8} lands elsewhere, one stage back, with the
    // spray tool that comes before the viper.
    for (const auto [reached, stored, expected] :
         {Case{0, -1, 0}, {5, 16, 5}, {5, 2, 5}, {9, 99, 8}, {10, 8, 10}, {13, 12, 13}, {15, 14, 15}, {15, 16, 15}}) {
        SCOPED_TRACE(stored);
        Saved saved = savedAtStage(reached);
        saved["NoOfToolCompleted"] = std::int64_t{stored};
        InRoom in(saved);
        EXPECT_EQ(in.stage(), expected);
        // The right number is not enough: the stage must also be playable to its end.
        in.finishStage();
        EXPECT_EQ(in.stage(), std::min(expected + 1, kTaskStage));
    }
}

TEST(Chores, DoorsShutEarlySkipNoChoreAndAreNotWaitedFor)
{
    for (const int doorsShut : {1, 2}) {
        InRoom in(savedAtStage(11));
        in.player.scrollTo(kLeftEnd);
        for (int door = 0; door < doorsShut; ++door)
            in.player.tap(kOpenDoor);
        EXPECT_EQ(in.stage(), 11);
        // The key is set only when both doors are shut; one alone leaves no trace in it.
        EXPECT_EQ(in.stored("tapTVDoorClose"), doorsShut == 2);
        in.game.wait(1);
        EXPECT_EQ(countRings(in.player), 5 + 2 - doorsShut);

        in.finishStage();
        in.finishStage();
        // From 11, two stages lead to 13, the doors' own. With both doors already shut nothing is
        // left to do there, and the room goes straight on to 14.
        EXPECT_EQ(in.stage(), doorsShut == 2 ? 14 : 13);
        in.player.playChores();
        EXPECT_EQ(progressIn(in.game.store.saved), savedAtStage(kTaskStage));
    }
}

TEST(Chores, WhatIsHeldIsLetGoEvenDuringAnInputLock)
{
    const std::pair<int, std::string_view> kHeld[] = {
        {0, "LVR_DustbinItem_7"}, {8, "LVR_SprayTool"}, {14, "LVR_ChimniTilePnl"}};
    for (const auto& [stage, picture] : kHeld) {
        SCOPED_TRACE(picture);
        InRoom in(savedAtStage(stage));
        in.game.audio.effects.clear();
        const Vec2 home = in.player.where(picture);
        in.player.grab(picture);
        in.player.moveTo({500, 600});
        // The hub's one bare node is its input lock.
        for (const NodePtr& child : in.game.engine.runningScene()->root().children())
            if (typeid(*child) == typeid(Node))
                child->run(delay(0.6f));
        in.player.lift();
        // Long enough for the lock to end and for the thing to travel back home.
        in.game.wait(3);
        EXPECT_LT(distance(in.player.where(picture), home), 0.1f);
        EXPECT_EQ(in.game.audio.timesPlayed("sponge rub"), 0);
    }
}

TEST(Chores, AFoamedStainTakesThirtyFiveMovesAndAFinishedToolCannotBeTakenAgain)
{
    InRoom in(savedAtStage(11));
    in.player.scrollTo(kLeftEnd);
    in.player.grab("LVR_TowelTool");
    // The finger is kept off the stain by {25, 105}, and by the same amount for each stain in this
    // test.
    const Vec2 finger = in.player.where("LVR_SprayDirt_4") - Vec2{25, 105};
    // One move short of the 35 that a stain takes, so it must still be there.
    in.player.rubAt(finger, 34);
    EXPECT_TRUE(in.player.sees("LVR_SprayDirt_4"));
    in.player.rubAt(finger, 1);
    EXPECT_FALSE(in.player.sees("LVR_SprayDirt_4"));
    in.player.rubAt(in.player.where("LVR_SprayDirt_5") - Vec2{25, 105}, 35);
    // The touch is broken off with two stains gone. They must stay gone, since only the other
    // three are rubbed before stage 12 is expected.
    in.game.cancel();
    in.game.wait(1);

    in.player.scrollTo(kRightEnd + 400);
    in.player.grab("LVR_TowelTool");
    for (const std::string_view stain : {"LVR_SprayDirt_3", "LVR_SprayDirt_2", "LVR_SprayDirt_1"})
        if (in.player.sees(stain))
            in.player.rubAt(in.player.where(stain) - Vec2{25, 105}, 35);
    in.player.lift();
    ASSERT_EQ(in.stage(), 12);
    // The tool is touched just after its last stain, before it has left the view. It must leave
    // all the same, and the stage must not move.
    in.poke(in.player.where("LVR_TowelTool") - Vec2{0, 60});
    in.game.wait(1.5f);
    EXPECT_FALSE(in.player.sees("LVR_TowelTool"));
    EXPECT_EQ(in.stage(), 12);
}

TEST(Chores, AFrameCountsOnceAndATileFitsOnlyItsOwnGap)
{
    {
        InRoom in(savedAtStage(12));
        // Six taps would be enough for all six frames, but on the same one they may take away only
        // one ring.
        for (int taps = 0; taps < 6; ++taps) {
            in.poke(in.player.where("LVR_SmallFrame_6") - Vec2{20, 0});
            in.game.wait(1);
        }
        EXPECT_THAT(in.player.rings(), SizeIs(5));
        EXPECT_EQ(in.stage(), 12);
    }
    InRoom in(savedAtStage(14));
    const std::vector<Vec2> rings = in.player.rings();
    in.player.grab(rings[0]);
    in.game.wait(1); // The gaps blink.
    // The tile from the first ring is brought to a gap that is not its own. It must return to
    // where it was, with all four rings and all four gaps left.
    in.player.bringTo(in.player.all("LVR_ChimniTileUse")[2].box.centre() + Vec2{15, 0}, {0, 80});
    in.game.wait(1);
    EXPECT_THAT(in.player.rings(), SizeIs(4));
    EXPECT_LT(distance(in.player.all("LVR_ChimniTilePnl")[0].box.centre(), rings[0]), 0.1f);
    const auto isDarkGap = [&](const Quad& quad) {
        // The test for `kNoTexture` comes first, so that `at` is not asked for a texture that has
        // no name.
        return quad.texture != kNoTexture && in.game.renderer.textures.at(quad.texture) == "LVR_ChimniTileUse.png" &&
               quad.color == kBlack;
    };
    EXPECT_EQ(std::ranges::count_if(in.game.engine.drawList().quads(), isDarkGap), 4);
}

TEST(Chores, AFrameAnswersInsideItsRingAndNotBeyond)
{
    InRoom in(savedAtStage(12));
    const Vec2 nail{681, 654}; // Of the topmost frame, which hangs below it.
    // 55 points from the nail is outside the ring and 40 is inside, so only the second touch may
    // count.
    in.poke(nail + Vec2{0, 55});
    EXPECT_THAT(in.player.rings(), SizeIs(6));
    in.poke(nail + Vec2{0, 40});
    EXPECT_THAT(in.player.rings(), SizeIs(5));
    // Five rings left could be any five; this makes sure that the one at the nail is the one that
    // went.
    EXPECT_THAT(in.player.rings(),
                ::testing::Each(::testing::Truly([&](Vec2 ring) { return distance(ring, nail) > 1; })));
}

TEST(Room, ScrollsOnlyUnderAFreeFingerAndNeverPastItsEnds)
{
    InRoom in(savedAtStage(12));
    for (const float way : {700.f, -700.f}) {
        // Three swipes of 700 push on against the end, where the scroll must stop exactly.
        for (int swipes = 0; swipes < 3; ++swipes)
            in.player.swipe(way);
        EXPECT_FLOAT_EQ(in.player.scroll(), way > 0 ? kLeftEnd : kRightEnd);
    }

    // The last frame sends the room to its left end; a swipe the same way must not carry it further.
    in.player.scrollTo(kMiddle);
    while (in.stage() == 12)
        in.player.tap(in.player.rings().front());
    in.player.swipe(600); // The first after a change of stage does nothing.
    in.player.swipe(600);
    in.game.wait(1);
    EXPECT_FLOAT_EQ(in.player.scroll(), kLeftEnd);

    in.finishStage();
    in.player.grab("LVR_ChimniTilePnl");
    // A finger that holds a tile moves the tile, and the room must stay where it is.
    in.player.dragTo({700, 300});
    EXPECT_FLOAT_EQ(in.player.scroll(), kRightEnd);
}

TEST(Room, NeedsNoNewPictureWhileItScrolls)
{
    InRoom in(savedAtStage(0));
    // A copy, taken before any scrolling, so that a picture loaded later shows up as a difference.
    const auto textures = in.game.renderer.textures;
    for (const float view : kViews) {
        in.player.scrollTo(view);
        EXPECT_EQ(in.game.renderer.textures, textures);
    }
}

} // namespace
} // namespace ombrevale::testing
