/*
 * Turns looks at the scene and touches of one finger into the gestures that tests are written in.
 * Sprites are looked up afresh through the game, and touches go through press, moveTo and lift;
 * the first two keep finger_ at the last touched point, from which a drag starts. Taking something
 * means pressing until a click is heard, and the finger then stays down until a later lift. Waits
 * step the game and end in Stuck when patience runs out.
 */
#include "tests/support/player.h"

#include "engine/clock.h"
#include "engine/emitter.h"

#include <fmt/core.h>

#include <span>

namespace ombrevale::testing {
namespace {

constexpr int kPatience = stepsIn(15);
constexpr int kDragMoves = 8;

void findSparkles(const Node& node, const Node& root, std::vector<Vec2>& found)
{
    if (const auto* emitter = dynamic_cast<const Emitter*>(&node); emitter && emitter->emitting())
        found.push_back(emitter->positionIn(root));
    for (const NodePtr& child : node.children())
        findSparkles(*child, root, found);
}

bool isClick(const FakeAudio::Effect& effect)
{
    return effect.name.starts_with("Tap") || effect.name == "bottom icon click.mp3" || effect.name == "Sparkle_4.mp3";
}

} // namespace

std::vector<SeenSprite> Player::all(std::string_view picture) const
{
    std::vector<SeenSprite> sprites = game.look().sprites;
    std::erase_if(sprites, [picture](const SeenSprite& sprite) { return !sprite.picture.starts_with(picture); });
    return sprites;
}

Vec2 Player::where(std::string_view picture) const
{
    const std::vector<SeenSprite> sprites = all(picture);
    if (sprites.empty())
        throw Stuck(fmt::format("there is no {} to be seen in {}", picture, game.scene()));
    return sprites.back().box.centre();
}

std::vector<Vec2> Player::rings() const
{
    std::vector<Vec2> centres;
    for (const SeenSprite& ring : all(kRing))
        centres.push_back(ring.box.centre());
    return centres;
}

std::vector<Vec2> Player::sparkles() const
{
    std::vector<Vec2> found;
    const Node& root = game.engine.runningScene()->root();
    findSparkles(root, root, found);
    const Rect screen = game.look().screen;
    std::erase_if(found, [&screen](Vec2 point) { return !screen.contains(point); });
    return found;
}

void Player::waitUntil(const std::function<bool()>& condition, std::string_view what)
{
    // The condition is tested before the first step, so one that already holds costs no time, and
    // once more after the last step.
    for (int waited = 0; !condition(); ++waited) {
        if (waited == kPatience)
            throw Stuck(fmt::format("waited in vain for {} in {}", what, game.scene()));
        game.step();
    }
}

void Player::waitForScene(std::string_view className)
{
    waitUntil([&] { return game.scene() == className; }, className);
}

Vec2 Player::waitFor(std::string_view picture)
{
    std::optional<Vec2> last;
    waitUntil(
        [&] {
            std::optional<Vec2> now;
            for (const SeenSprite& sprite : all(picture))
                if (sprite.opacity == 255)
                    now = sprite.box.centre();
            // Two looks one step apart must agree to within half a unit. If the picture fades or
            // goes in between, last is emptied and the comparison starts over.
            const bool atRest = last && now && distance(*last, *now) < 0.5f;
            last = now;
            return atRest;
        },
        picture);
    return *last;
}

void Player::requireOnScreen(Vec2 point) const
{
    const Vec2 inView = game.engine.runningScene()->root().toScene(point);
    if (!Rect::at({}, game.engine.designSize()).contains(inView))
        throw Stuck(fmt::format("({}, {}) is off the screen in {}", point.x, point.y, game.scene()));
}

void Player::press(Vec2 point)
{
    requireOnScreen(point);
    game.down(finger_ = point);
}

void Player::moveTo(Vec2 point)
{
    // After loseInterestAfter(5) five moves go through and the sixth throws before it reaches the
    // game. The count goes up even then, so later moves work again.
    if (moves_++ == lastMove_)
        throw LostInterest();
    requireOnScreen(point);
    game.move(finger_ = point);
}

void Player::dragTo(Vec2 point)
{
    for (int left = kDragMoves; left > 0; --left) {
        // Each move covers 1/left of what remains, which makes equal strides: over 160 units 20
        // each, and the last, with left at 1, lands on the point. The snapshot comes after the
        // fifth move, at 100.
        moveTo(finger_ + (point - finger_) * (1.0f / static_cast<float>(left)));
        if (left == kDragMoves / 2)
            game.snapshot();
    }
}

void Player::rubAt(Vec2 point, int moves)
{
    for (int i = 0; i < moves; ++i)
        moveTo(point + Vec2{i % 2 == 0 ? 1.0f : -1.0f, 0});
}

void Player::lift()
{
    game.up();
}

void Player::pressUntilClick(const std::function<Vec2()>& aim, std::string_view what)
{
    constexpr int kTries = 60;
    for (int tries = 0; tries < kTries; ++tries) {
        const Vec2 point = aim();
        // Only effects added during this press may count, not earlier clicks that are still in the
        // list.
        const std::size_t heard = game.audio.effects.size();
        press(point);
        if (std::ranges::any_of(std::span(game.audio.effects).subspan(heard), isClick))
            return;
        lift();
        // The aim is asked for again on the next try, so a picture that has moved is followed.
        game.wait(0.2f);
    }
    throw Stuck(fmt::format("{} does not answer in {}", what, game.scene()));
}

void Player::grab(std::string_view picture, Vec2 offset)
{
    waitFor(picture);
    game.snapshot();
    pressUntilClick([&] { return waitFor(picture) + offset; }, picture);
}

void Player::grab(Vec2 point)
{
    pressUntilClick([point] { return point; }, fmt::format("({}, {})", point.x, point.y));
}

void Player::takeWith(const std::function<void()>& grabIt)
{
    grabIt();
    if (manner_ != Manner::Clumsy)
        return;
    moveTo(finger_ + Vec2{3, 3});
    lift();
    game.wait(0.7f);
    grabIt();
}

void Player::take(std::string_view picture, Vec2 offset)
{
    takeWith([&] { grab(picture, offset); });
}

void Player::take(Vec2 point)
{
    takeWith([&] { grab(point); });
}

void Player::tap(std::string_view picture, Vec2 offset)
{
    grab(picture, offset);
    lift();
}

void Player::tap(Vec2 point)
{
    grab(point);
    lift();
}

void Player::rub(std::string_view item, Vec2 workingEnd, int moves)
{
    take(item);
    // Read after the take, since it is the held item that shows the rings, and kept in a list so
    // that the loop does not depend on which are still visible.
    const std::vector<Vec2> targets = rings();
    if (targets.empty())
        throw Stuck(fmt::format("{} shows no rings", item));
    for (const Vec2& ring : targets) {
        // The finger is offset so that the tool's end is on the ring: for a ring at (300, 400) and
        // kCarried it is at (290, 310). The default 36 moves split into 12 and 24.
        rubAt(ring - workingEnd, moves / 3);
        if (&ring == &targets.front())
            game.snapshot();
        rubAt(ring - workingEnd, moves - moves / 3);
    }
    lift();
}

void Player::bringTo(Vec2 point, Vec2 workingEnd)
{
    dragTo(point - workingEnd);
    lift();
}

void Player::bringToArrow(Vec2 workingEnd)
{
    dragTo(where(kArrow) - workingEnd);
    // The arrow may have moved or gone during the drag, so it is looked up again before letting
    // go.
    if (sees(kArrow))
        moveTo(where(kArrow) - workingEnd);
    lift();
}

void Player::fit(std::string_view item, std::string_view place)
{
    take(item);
    const std::vector<SeenSprite> sprites = all(place);
    // A place is taken to blink if it is not quite opaque at this moment; 254 and 255 count as
    // solid.
    const auto blinking = std::ranges::find_if(sprites, [](const SeenSprite& sprite) { return sprite.opacity < 254; });
    if (blinking == sprites.end())
        throw Stuck(fmt::format("no {} blinks", place));
    bringTo(blinking->box.centre());
}

void Player::useOnRing(std::string_view item, Vec2 workingEnd)
{
    take(item);
    const std::vector<Vec2> targets = rings();
    if (targets.empty())
        throw Stuck(fmt::format("{} shows no ring", item));
    bringTo(targets.front(), workingEnd);
}

void Player::dipTrowel()
{
    take("LVR_PopTipai_CementTool_1");
    bringToArrow({-35, 95});
    game.wait(1);
    game.snapshot();
    game.wait(1.8f);
}

void Player::sew()
{
    useOnRing("LVR_PopChairThumbSoi");
    game.wait(2);
    game.snapshot();
    tap("LVR_PopChairUseSoi");
}

} // namespace ombrevale::testing
