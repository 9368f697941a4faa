/*
 * Plays the aquarium job from algae to decorations and checks its sounds, the net's limits and
 * what is left in the tank. The stages are separate functions, and each counts on the ones before
 * it: the net must have sunk before fish can be caught, and the water is changed after that. The
 * fixture opens the task, so its tests start at the dirty glass and run only the stages they need.
 */
#include "tests/support/playthrough.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kScrubber = "LVR_PopFish_PnlToolScrubber";
constexpr std::string_view kNetItem = "LVR_PopFish_PnlToolNet";
constexpr std::string_view kNet = "LVR_PopFish_UseNet.png";
constexpr std::string_view kHose = "LVR_PopFish_PnlToolPipe";
constexpr std::string_view kPicker = "LVR_PopFish_PnlToolPluker";
constexpr std::string_view kFish = "LVR_PopFish_Fish_";
constexpr std::string_view kRubbish = "LVR_PopFish_DustBinItm";
constexpr Vec2 kFarEnd{-45, -135};

/// Lets a script run, with a picture every so often.
void watch(Player& player, int pictures, float interval)
{
    for (int i = 0; i < pictures; ++i) {
        player.game.wait(interval);
        player.game.snapshot();
    }
}

void cleanTheGlassAndLowerTheNet(Player& player)
{
    player.rub(kScrubber, {-55, 95});
    player.rub("LVR_PnlSponge");
    player.rub("LVR_PnlBrush", kBristles);
    player.take(kNetItem);
    player.bringToArrow(kFarEnd);
    // The hand appears when the net has reached its depth, and catchTheFish reads that depth
    // straight away.
    player.waitUntil([&] { return player.sees(kHand); }, "the net to sink");
}

void catchTheFish(Player& player)
{
    player.take(kNet);
    const float depth = player.where(kNet).y;
    // Sweeps the net from side to side until it rises by itself, which ends the catch. The
    // finger's x starts at 600, falls by 5 a move to 250 at move 70 and is back at 600 at move
    // 140. The limit of 2000 moves ends the loop if the net never rises.
    for (int moves = 0; moves < 2000 && player.where(kNet).y < depth + 1; ++moves)
        player.moveTo({250 + static_cast<float>(std::abs(moves * 5 % 700 - 350)), 750});
    player.lift();
    watch(player, 2, 1.6f);
}

void changeTheWater(Player& player)
{
    player.tap(kHose);
    watch(player, 1, 3);
    for (int bit = 0; bit < 11; ++bit) {
        player.useOnRing(kPicker, kFarEnd);
        if (bit == 0)
            watch(player, 2, 1.3f);
    }
    player.tap(kHose);
    watch(player, 1, 3);
}

void play(Player& player)
{
    cleanTheGlassAndLowerTheNet(player);
    catchTheFish(player);
    changeTheWater(player);
    player.take(kNetItem);
    player.bringToArrow(kFarEnd);
    watch(player, 2, 2.3f);
    for (int decoration = 0; decoration < 7; ++decoration)
        player.tap("LVR_PopFish_DecoPnlObject");
}

const Listed
    kListed({.name = "Aquarium", .task = 7, .scene = "LVR_AquariamClean", .stores = {"ToolDoneValue_7"}, .play = play});

class Aquarium : public ::testing::Test {
protected:
    // Both members are built before this body runs, and player is built from game, so their order
    // below matters.
    Aquarium() { openTask(game, 7); }

    [[nodiscard]] int sparkles() const { return game.audio.timesPlayed("Sparkle"); }

    Game game;
    Player player{game};
};

TEST_F(Aquarium, ScrubberHumsOnlyWhileItIsHeldAndThereIsAlgae)
{
    player.grab(kScrubber);
    EXPECT_THAT(game.audio.runningLoops(), ElementsAre("Trimmer.mp3"));
    player.lift();
    EXPECT_THAT(game.audio.runningLoops(), IsEmpty());

    player.grab(kScrubber);
    EXPECT_THAT(game.audio.runningLoops(), ElementsAre("Trimmer.mp3"));
    // No lift is written this time: clearing the ringed patch must end the hum.
    player.rubAt(player.rings().at(0), 36);
    EXPECT_THAT(game.audio.runningLoops(), IsEmpty());
}

TEST_F(Aquarium, SunkenNetStaysInTheTankAndCatchesOneFishAtATime)
{
    cleanTheGlassAndLowerTheNet(player);
    const float depth = player.where(kNet).y;
    const Rect tank = player.all("LVR_PopFish_Aquariam_1").at(0).box;
    const int before = sparkles();

    player.grab(kNet);
    EXPECT_FALSE(player.sees(kHand));
    for (const Vec2 finger : {Vec2{5, 100}, Vec2{400, 500}, Vec2{760, 1000}}) {
        player.moveTo(finger);
        const Rect net = player.all(kNet).at(0).box;
        EXPECT_GE(net.x, tank.x);
        EXPECT_LE(net.right(), tank.right());
        // The finger goes to heights 100, 500 and 1000, yet the net must keep exactly the depth it
        // sank to.
        EXPECT_EQ(net.centre().y, depth);
    }
    // The net visits three far places in one hold, but may earn one sparkle only.
    EXPECT_EQ(sparkles() - before, 1);
}

TEST_F(Aquarium, ClosingWhileTheWaterRunsEndsItsSound)
{
    cleanTheGlassAndLowerTheNet(player);
    catchTheFish(player);
    player.tap(kHose);
    game.wait(1);
    ASSERT_THAT(game.audio.runningLoops(), ElementsAre("water pour out side.mp3"));

    player.tap("setting_Close");
    game.wait(1);
    EXPECT_THAT(game.audio.runningLoops(), IsEmpty());
}

TEST_F(Aquarium, NetForTheFishesReturnIsOnlyEverSeenInItsSlot)
{
    cleanTheGlassAndLowerTheNet(player);
    catchTheFish(player);
    changeTheWater(player);
    std::vector<Vec2> seenAt;
    for (int step = 0; step < 4 * 60; ++step) {
        game.step();
        // Looks after every single step, so a net that shows for one frame in the wrong place is
        // still recorded; places off the screen are passed over.
        const Rect screen = game.look().screen;
        for (const SeenSprite& item : player.all(kNetItem))
            if (item.box.meets(screen))
                seenAt.push_back(item.box.centre());
    }
    ASSERT_FALSE(seenAt.empty());
    float farthest = 0;
    for (const Vec2 at : seenAt)
        farthest = std::max(farthest, distance(at, seenAt.back()));
    EXPECT_LT(farthest, 0.5f);
}

TEST_F(Aquarium, EndsWithEveryFishAndDecorationInTheTankAndNoRubbish)
{
    play(player);
    game.wait(1.1f);
    const Rect tank = player.all("LVR_PopFish_Aquariam_1").at(0).box;
    for (const auto& [picture, count] : {std::pair{kFish, 4}, {"LVR_PopFish_DecoUseObject", 7}, {kRubbish, 0}}) {
        EXPECT_EQ(player.all(picture).size(), count) << picture;
        for (const SeenSprite& sprite : player.all(picture))
            EXPECT_TRUE(tank.contains(sprite.box.centre())) << sprite.picture;
    }
    EXPECT_EQ(game.audio.timesPlayed("water pour.mp3"), 1);
}

} // namespace
} // namespace ombrevale::testing
