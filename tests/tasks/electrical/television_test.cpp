/*
 * Plays the television job and pins down how its front looks on opening and what a part does when
 * dropped in the wrong place. Part positions are recorded before the cleaning, and that list later
 * tells both the playthrough and the drop test where each part belongs.
 */
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr std::string_view kPart = "LVR_Popup_FrontTV_SetPart_";

/// Tells where the four parts were before they came off.
std::vector<SeenSprite> cleanTheFront(Player& player)
{
    std::vector<SeenSprite> parts = player.all(kPart);
    player.spray();
    player.towel();
    player.rub("LVR_PnlWebCleaner", kWebCleanerHead);
    return parts;
}

void play(Player& player)
{
    const std::vector<SeenSprite> parts = cleanTheFront(player);
    for (const int i : {2, 0, 3, 1}) {
        // at() ends the run with an exception if fewer parts were recorded than this order needs;
        // the unchecked index after it relies on that.
        player.take(parts.at(i).picture);
        player.bringTo(parts[i].box.centre());
    }
    player.game.wait(0.9f);
    player.game.snapshot();

    player.rub("LVR_PnlWebCleaner", kWebCleanerHead);
    player.rub("LVR_PnlBrush", kBristles);
    player.towel();
    player.spray();
    player.towel();
}

const Listed
    kListed({.name = "Television", .task = 0, .scene = "LVR_TVRepairing", .stores = {"ToolDoneValue_0"}, .play = play});

TEST(Television, OpensWithTheFrontAndItsFirstItem)
{
    Game game;
    Player player(game);
    openTask(game, 0);
    EXPECT_EQ(player.where("LVR_PnlSpray"), (Vec2{384, 197}));
    EXPECT_FALSE(player.sees("LVR_PnlWebCleaner"));
    EXPECT_FALSE(player.sees("LVR_Popup_BackTV"));
}

TEST(Television, PartDroppedOnAnothersPlaceSpinsBackToTheWorktop)
{
    Game game;
    Player player(game);
    openTask(game, 0);
    const std::vector<SeenSprite> parts = cleanTheFront(player);
    const Vec2 home = player.waitFor(parts[1].picture);

    player.take(parts[1].picture);
    // moveTo sets the finger, so kCarried is taken off to bring the part's own centre over the
    // other place.
    player.moveTo(parts[2].box.centre() - kCarried);
    player.lift();
    game.wait(1);

    const SeenSprite part = player.all(parts[1].picture).at(0);
    EXPECT_LT(distance(part.box.centre(), home), 0.1f);
    EXPECT_NEAR(part.box.width, parts[1].box.width * 0.2f, 0.1f);
}

} // namespace
} // namespace ombrevale::testing
