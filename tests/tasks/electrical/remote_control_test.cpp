/*
 * Plays the remote control task by touch: clean, old keys into the tray, new keys in, clean again,
 * slide the cover, change the batteries, slide the cover back. Each helper ends where the next can
 * go on, so a test runs the opening steps it needs and then leaves the usual path to check one
 * rule.
 */
#include "tests/support/playthrough.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

using ::testing::SizeIs;

constexpr int kKeys = 14;
constexpr std::string_view kCover = "LVR_RemoteDhakan";

// The extension matters: sprites can be looked up by the beginning of their name, and without it
// key 1 would also match 10 to 14.
std::string oldKey(int number)
{
    return fmt::format("LVR_RemoteOldButton_{}.png", number);
}

std::string newKey(int number)
{
    return fmt::format("LVR_RemoteNewButton_{}.png", number);
}

void clean(Player& player)
{
    player.rub("LVR_PnlWebCleaner", kWebCleanerHead);
    player.towel();
    player.rub("LVR_PnlBrush", kBristles);
    player.spray();
    player.towel();
}

// The tray comes back later in the task for the batteries, so it is waited for before the part is
// picked up.
void putInTray(Player& player, std::string_view part)
{
    const Vec2 tray = player.waitFor("LVR_Tray");
    player.take(part);
    player.bringTo(tray);
}

void stripTheFront(Player& player)
{
    clean(player);
    for (int key = 1; key <= kKeys; ++key)
        putInTray(player, oldKey(key));
    // The hand shows once the new keys are ready to be taken.
    player.waitUntil([&] { return player.sees(kHand); }, "the new keys");
}

void renewTheFront(Player& player)
{
    stripTheFront(player);
    // From 14 down to 1, while the old keys went out from 1 up, so fitting does not lean on the
    // order of removal.
    for (int key = kKeys; key >= 1; --key)
        player.fit(newKey(key), newKey(key));
}

void slideCover(Player& player)
{
    player.take(kCover);
    player.bringToArrow();
}

void play(Player& player)
{
    renewTheFront(player);
    clean(player);
    slideCover(player);
    putInTray(player, "LVR_RemoteDamageBattery_2");
    putInTray(player, "LVR_RemoteDamageBattery_1");
    // Both batteries go by the same names, so the same call made twice fills both places.
    for (int battery = 0; battery < 2; ++battery)
        player.fit("LVR_RemotePnlBattery", "LVR_RemoteNewBattery");
    slideCover(player);
}

const Listed kListed(
    {.name = "RemoteControl", .task = 2, .scene = "LVR_RemoteRepair", .stores = {"ToolDoneValue_2"}, .play = play});

struct RemoteControl : ::testing::Test {
    RemoteControl() { openTask(game, 2); }

    Game game;
    Player player{game};
};

TEST_F(RemoteControl, OldKeyDroppedBesideTheTrayGoesBackAndOnlyKeysLeftHaveRings)
{
    const Vec2 home = player.where(oldKey(5));
    clean(player);
    putInTray(player, oldKey(1));
    // One of the 14 keys is in the tray, which leaves 13 rings; they hide while a key is held and
    // return when it is back.
    EXPECT_THAT(player.rings(), SizeIs(kKeys - 1));

    player.grab(oldKey(5));
    EXPECT_THAT(player.rings(), SizeIs(0));
    player.bringTo({150, 160});
    EXPECT_FALSE(player.sees(kArrow));
    game.wait(0.6f);
    EXPECT_LT(distance(player.where(oldKey(5)), home), 0.1f);
    EXPECT_THAT(player.rings(), SizeIs(kKeys - 1));
}

TEST_F(RemoteControl, NewKeyFitsOnlyItsOwnPlace)
{
    // Has to be read while old key 2 is still in place, since stripping the front takes it away.
    const Vec2 othersPlace = player.where(oldKey(2));
    stripTheFront(player);
    const Vec2 home = player.where(newKey(1));
    player.grab(newKey(1));
    player.bringTo(othersPlace);
    game.wait(0.6f);
    EXPECT_THAT(player.all("LVR_RemoteNewButton"), SizeIs(kKeys));
    EXPECT_LT(distance(player.where(newKey(1)), home), 0.1f);
}

TEST_F(RemoteControl, CoverWaitsForTheCleaningAndOldKeysDoNotComeBackWithTheTray)
{
    renewTheFront(player);
    game.wait(1.5f);
    // A press that took the cover would bring up the arrow to slide it along.
    player.press(player.where(kCover));
    EXPECT_FALSE(player.sees(kArrow));
    player.lift();

    clean(player);
    slideCover(player);
    player.waitFor("LVR_Tray");
    EXPECT_FALSE(player.sees("LVR_RemoteOldButton"));
}

TEST(RemoteControlKeys, WaitApartInAnOrderThatTheSeedDecides)
{
    const auto layoutFor = [](std::uint32_t seed) {
        Game game({.seed = seed});
        Player player(game);
        openTask(game, 2);
        stripTheFront(player);
        game.wait(0.1f);
        std::vector<Rect> boxes;
        for (int key = 1; key <= kKeys; ++key) {
            const Rect box = player.all(newKey(key)).at(0).box;
            // Checks against the keys before it only, which covers each pair once.
            EXPECT_TRUE(std::ranges::none_of(boxes, [&](const Rect& other) { return other.meets(box); })) << key;
            boxes.push_back(box);
        }
        return boxes;
    };
    // The games differ in nothing but the seed, so the same seed has to repeat the layout and
    // another has to change it.
    const std::vector<Rect> layout = layoutFor(1);
    EXPECT_EQ(layoutFor(1), layout);
    EXPECT_NE(layoutFor(2), layout);
}

} // namespace
} // namespace ombrevale::testing
