/*
 * Plays the four chandeliers of task 14 and checks their shared job key, the throwing of shades
 * and where the hammer lands. One play function serves all four instances, told by two parameters
 * whether to straighten and how many shades to change. For the hammer test, blows records the
 * scene at each place where the tool stands, landed sets the hammer upright there, and the
 * pictures' colours then decide whether its steel lies over brass or over glass.
 */
#include "tests/support/baked_picture.h"
#include "tests/support/playthrough.h"

#include <gtest/gtest.h>

namespace ombrevale::testing {
namespace {

constexpr int kTask = 14;
constexpr std::string_view kCrackedShade = "LVR_popJummar_CrackLamp";
constexpr std::string_view kNewShade = "LVR_popJummar_NewLamp";

void clean(Player& player)
{
    player.spray();
    player.towel();
    player.towel();
    player.rub("LVR_PnlBrush", kBristles);
}

void straighten(Player& player)
{
    player.useOnRing("LVR_PnlHummer", kHammerHead);
    player.game.wait(0.9f);
    player.game.snapshot();
}

void play(Player& player, bool bent, int crackedShades)
{
    clean(player);
    if (bent)
        straighten(player);
    for (int i = 0; i < crackedShades; ++i) {
        player.take(kCrackedShade);
        player.bringToArrow();
    }
    for (int i = 0; i < crackedShades; ++i)
        player.useOnRing("LVR_popJummar_PnlLamp");
}

std::string keyOf(int instance)
{
    return "noOfJummarComplete_" + std::to_string(instance);
}

Playthrough chandelier(int instance, bool bent, int crackedShades)
{
    // The parameters are captured by value, because the play function is called after this one has
    // returned.
    return {.name = "Chandelier" + std::to_string(instance),
            .task = kTask,
            .instance = instance,
            .scene = "LVR_JummarRepair",
            .stores = {keyOf(instance)},
            .play = [=](Player& player) { play(player, bent, crackedShades); }};
}

const Listed kListed[] = {Listed(chandelier(0, true, 0)), Listed(chandelier(1, true, 2)),
                          Listed(chandelier(2, false, 3)), Listed(chandelier(3, true, 1))};

TEST(Chandelier, LastOfTheFourStoresItsKeyAndTheJobInOneCommit)
{
    // With the other three already stored, finishing instance 2 completes the set.
    Game game({.saved = {{keyOf(0), 1}, {keyOf(1), 1}, {keyOf(3), 1}}});
    Player player(game);
    openTask(game, kTask, 2);
    play(player, false, 3);
    EXPECT_TRUE(game.store.saved.contains("ToolDoneValue_14"));
    for (const Saved& commit : game.store.commits)
        EXPECT_EQ(commit.contains(keyOf(2)), commit.contains("ToolDoneValue_14"));
}

TEST(Chandelier, ShadeTakenWhileAnotherFallsStaysWholeAndEveryThrowCounts)
{
    Game game;
    Player player(game);
    openTask(game, kTask, 2);
    clean(player);
    player.waitFor(kCrackedShade);
    const std::vector<SeenSprite> shades = player.all(kCrackedShade);

    player.grab(shades[0].box.centre());
    player.bringToArrow();
    // Grabbing by place rather than by picture picks the very shade meant while the first is still
    // falling.
    player.grab(shades[1].box.centre());
    ASSERT_EQ(player.all(kCrackedShade).size(), 3u);
    game.wait(1);
    const std::vector<SeenSprite> carried = player.all(shades[1].picture);
    // By now the first throw is over, and the shade in hand must be untouched by it: still one
    // sprite at its full width.
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_NEAR(carried[0].box.width, shades[1].box.width, 0.1f);
    player.bringToArrow();
    player.grab(shades[2].box.centre());
    player.bringToArrow();

    player.take("LVR_popJummar_PnlLamp");
    EXPECT_EQ(player.rings().size(), 3u);
}

/// The hammer's steel, in its picture's points from the top left: the picture holds it turned by 57 degrees about
/// (66, 53), where the handle begins, and the head lies across the handle's first 22 points.
bool isHammerHead(Vec2 point)
{
    constexpr float kCos = 0.5446f;
    constexpr float kSin = 0.8387f;
    // Projects the point onto the handle's direction, whose parts are the cosine and sine of 57
    // degrees. The point (100, 80) gives 34 * 0.5446 + 27 * 0.8387, about 41.2, and is handle;
    // (66, 53) gives 0 and is head.
    return (point.x - 66) * kCos + (point.y - 53) * kSin < 22;
}

/// Brass is a warm yellow, its green well above its blue; the shades' glass is pink, cream or grey, and the outlines
/// are dark plum, which is neither.
enum class Stuff { Outline, Brass, Other };

Stuff stuffOf(Color colour)
{
    const int red = colour.red;
    if (red < 180)
        return Stuff::Outline;
    // Brass needs green above blue by at least a fifth of red, multiplied out to stay in whole
    // numbers. (230, 180, 90) gives 450 against 230 and is brass; a pink (240, 180, 190) gives -50
    // and isn't.
    return (colour.green - colour.blue) * 5 >= red ? Stuff::Brass : Stuff::Other;
}

bool isShade(const SeenSprite& sprite)
{
    return sprite.picture.starts_with(kCrackedShade) || sprite.picture.starts_with(kNewShade);
}

/// The hammer swings about the corner that it is held by, and each blow falls with the picture upright again.
SeenSprite landed(const SeenSprite& swinging)
{
    // Corner 1, the lower right, stays still during a swing, while the other corners and the box
    // turn with the picture. So the upright shape is rebuilt from that corner and the picture's
    // size, at two pixels to a point.
    const BakedPicture picture(swinging.picture);
    const Vec2 pivot = swinging.corners[1];
    const Vec2 size{static_cast<float>(picture.width()) / 2, static_cast<float>(picture.height()) / 2};
    SeenSprite upright = swinging;
    upright.corners = {pivot - Vec2{size.x, 0}, pivot, pivot + Vec2{0, size.y}, pivot + Vec2{-size.x, size.y}};
    upright.box = Rect::around(upright.corners);
    return upright;
}

struct Blow {
    SeenSprite hammer;
    std::vector<SeenSprite> chandelier;
};

/// What the screen shows whenever the hammer stands upright: where it is set down and its three blows fall, each 25
/// above the last, and where it rests for a moment after the third.
std::vector<Blow> blows(Size view, int instance)
{
    Game game({.view = view});
    Player player(game);
    openTask(game, kTask, instance);
    clean(player);
    player.useOnRing("LVR_PnlHummer", kHammerHead);
    std::vector<Blow> seen;
    // Stops at the fourth standing place, or after 200 steps if fewer turn up, which the caller's
    // size check then reports.
    for (int step = 0; step < 200 && seen.size() < 4; ++step) {
        const Sight sight = game.look();
        const auto hammer = std::ranges::find_if(
            sight.sprites, [](const SeenSprite& sprite) { return sprite.picture == "LVR_HummerTool.png"; });
        // A swing leaves the pivot where it is, so only a shift of more than 1 counts as a new
        // place and each is recorded once.
        if (hammer != sight.sprites.end() &&
            (seen.empty() || distance(hammer->corners[1], seen.back().hammer.corners[1]) > 1)) {
            Blow blow{landed(*hammer), {}};
            for (const SeenSprite& sprite : sight.sprites)
                if (sprite.picture.starts_with("LVR_popJummar_"))
                    blow.chandelier.push_back(sprite);
            seen.push_back(blow);
            game.snapshot();
        }
        game.step();
    }
    return seen;
}

TEST(Chandelier, EveryBlowOfTheHammerFallsOnBrassAndNeverOnAShadesGlass)
{
    // Instance 2 has nothing bent. A blow must cover this much brass to be seen to land on it.
    constexpr float kFirmBlow = 100;
    constexpr std::size_t kBlows = 3;
    for (const Size view : {kTablet, kTallPhone})
        for (const int instance : {0, 1, 3}) {
            const std::vector<Blow> seen = blows(view, instance);
            ASSERT_EQ(seen.size(), kBlows + 1) << "instance " << instance;
            for (std::size_t i = 0; i < seen.size(); ++i) {
                const SeenPicture hammer(seen[i].hammer);
                std::vector<SeenPicture> pieces;
                for (const SeenSprite& sprite : seen[i].chandelier)
                    pieces.emplace_back(sprite);
                int onGlass = 0;
                int onBrass = 0;
                for (const Vec2 point : hammer.solidPoints(isHammerHead)) {
                    bool glass = false;
                    bool brass = false;
                    for (const SeenPicture& piece : pieces)
                        if (const std::optional<Color> colour = piece.colourAt(point)) {
                            const Stuff stuff = stuffOf(*colour);
                            // Only glass-coloured points of a shade count as glass; brass fittings
                            // on a shade are brass, and outlines are neither.
                            glass |= isShade(piece.sprite()) && stuff == Stuff::Other;
                            brass |= stuff == Stuff::Brass;
                        }
                    onGlass += glass;
                    // A point over both counts as glass alone, whichever piece is drawn on top.
                    onBrass += brass && !glass;
                }
                const std::string moment = std::to_string(static_cast<int>(view.width)) + " wide, instance " +
                                           std::to_string(instance) +
                                           (i < kBlows ? ", blow " + std::to_string(i + 1) : ", resting");
                // Sample counts are turned into screen area, so the limit doesn't hang on how
                // finely the picture is sampled. Glass is tested in the resting place too, brass
                // for the three blows only.
                EXPECT_EQ(static_cast<float>(onGlass) * hammer.pixelArea(), 0) << moment;
                if (i < kBlows) {
                    EXPECT_GE(static_cast<float>(onBrass) * hammer.pixelArea(), kFirmBlow) << moment;
                }
            }
        }
}

TEST(Chandelier, HammerRingAndReturningShadeFindTheirPlacesOnAPhone)
{
    // Hammers the dent, then lets go of a cracked shade at (500, 400), and returns three places:
    // the dent, the shade after its flight back and the ring then showing.
    const auto places = [](Size view) {
        Game game({.view = view});
        Player player(game);
        openTask(game, kTask, 3);
        clean(player);
        player.take("LVR_PnlHummer");
        const Vec2 dent = player.where(kRing);
        player.bringTo(dent, kHammerHead);
        player.take(kCrackedShade);
        player.bringTo({500, 400});
        game.wait(0.6f);
        return std::array{dent, player.where(kCrackedShade), player.where(kRing)};
    };
    const auto onTablet = places(kTablet);
    const auto onPhone = places(kTallPhone);
    for (std::size_t i = 0; i < onTablet.size(); ++i)
        EXPECT_LT(distance(onPhone[i], onTablet[i]), 0.1f) << i;
}

} // namespace
} // namespace ombrevale::testing
