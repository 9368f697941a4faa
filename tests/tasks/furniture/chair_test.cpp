/*
 * Plays the two chairs of task 11, the dirty one and the one with a broken leg, and checks how
 * they share the job's key. Each chair stores a key of its own; the job's key comes only with the
 * second chair, which is why neither playthrough lists it. The other tests watch the drawing order
 * around a dropped leg and the rings over open tears.
 */
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

void sewAll(Player& player)
{
    for (int tear = 0; tear < 4; ++tear)
        player.sew();
}

void playDirty(Player& player)
{
    player.rub("LVR_PnlSponge");
    sewAll(player);
}

void playLame(Player& player)
{
    player.take("LVR_PopChair_CrackLeg");
    player.bringToArrow(kAtTheFinger);
    player.useOnRing("LVR_PopChairThumbStand");
    sewAll(player);
}

const Listed kDirty({.name = "DirtyChair",
                     .task = 11,
                     .scene = "LVR_ChairRepair",
                     .stores = {"noOfChairComplete_1"},
                     .play = playDirty});
const Listed kLame({.name = "LameChair",
                    .task = 11,
                    .instance = 1,
                    .scene = "LVR_ChairRepair",
                    .stores = {"noOfChairComplete_2"},
                    .play = playLame});

TEST(Chair, WhicheverIsFinishedSecondStoresTheJobInTheSameCommit)
{
    const std::string keys[] = {"noOfChairComplete_1", "noOfChairComplete_2"};
    for (const int second : {0, 1}) {
        SCOPED_TRACE(second);
        // The other chair is already done in the save: with second at 0, keys[1] is present and
        // instance 0 is played to add keys[0].
        Game game({.saved = {{keys[1 - second], 1}}});
        Player player(game);
        openTask(game, 11, second);
        (second == 0 ? playDirty : playLame)(player);
        game.wait(2.1f);

        EXPECT_TRUE(game.store.saved.contains("ToolDoneValue_11"));
        // Each commit must hold both keys or neither, so a save can't end up with both chairs done
        // and the job still open.
        for (const Saved& commit : game.store.commits)
            EXPECT_EQ(commit.contains(keys[second]), commit.contains("ToolDoneValue_11"));
        EXPECT_FALSE(player.sees("LVR_PopChair_Shilay"));
        EXPECT_EQ(player.all("LVR_PopChairUseStand").size(), 1);
    }
}

TEST(Chair, DroppedLegFliesBackUnderItAndTheTearsStayOnTop)
{
    Game game;
    Player player(game);
    const auto backToFront = [&] {
        std::vector<std::string> pictures;
        for (const SeenSprite& sprite : player.all("LVR_PopChair"))
            pictures.push_back(sprite.picture);
        return pictures;
    };
    openTask(game, 11, 1);
    const std::vector<std::string> before = backToFront();
    player.grab("LVR_PopChair_CrackLeg");
    EXPECT_NE(backToFront(), before);
    player.bringTo({400, 600});
    for (int step = 0; step < 25; ++step) {
        game.step();
        // The old order must hold from the first step of the flight back, not just once the leg
        // has landed.
        ASSERT_EQ(backToFront(), before) << step;
    }
    game.wait(1);
    EXPECT_EQ(backToFront(), before);
}

TEST(Chair, TearsAreSewnInAnyOrderAndOnlyOpenOnesAreRinged)
{
    Game game;
    Player player(game);
    openTask(game, 11);
    player.rub("LVR_PnlSponge");
    player.take("LVR_PopChairThumbSoi");
    player.moveTo(player.rings().at(3) + Vec2{-45, -45} - kCarried);
    player.lift();
    player.tap("LVR_PopChairUseSoi");

    player.take("LVR_PopChairThumbSoi");
    EXPECT_TRUE(player.sees("LVR_PopChair_Shilay_3_2"));
    EXPECT_FALSE(player.sees("LVR_PopChairCrack_3"));
    EXPECT_EQ(player.rings().size(), 3);
}

} // namespace
} // namespace ombrevale::testing
