/*
 * Turns random numbers into touches, back key presses and waits, aimed at the sprites seen in the
 * last look. `romp` strings gestures together up to a count of events, while `muddleUntil`
 * presses, waves and lets go until its condition holds. A press at a new point goes through
 * `aimToPress`, which looks first, and that look throws `Stuck` if the game has ended or a popup
 * is there twice. The choices come from one shared random source, so an added or reordered draw
 * changes all that follows for a seed.
 */
#include "monkey.h"

#include "tests/support/player.h"

#include <fmt/core.h>

namespace ombrevale::testing {
namespace {

/// No tool's working end is farther from the finger.
constexpr float kLongestTool = 260;

constexpr std::string_view kPopups[] = {"CheckListBoard.png", "LVR_DecoMainPanel.png", "LVR_DecoSubPanel.png",
                                        "PopupRate.png",      "ResetPopup.png",        "WellDonePopup.png"};

bool isHint(const SeenSprite& sprite)
{
    return sprite.picture.ends_with("Indication.png");
}

bool isButton(const SeenSprite& sprite)
{
    return sprite.picture.starts_with("setting_") || sprite.picture.find("Btn") != std::string::npos ||
           sprite.picture.find("Thumb") != std::string::npos || sprite.picture.find("Pnl") != std::string::npos ||
           sprite.picture.find("Tool") != std::string::npos;
}

} // namespace

void Monkey::romp(int events)
{
    // Checked between gestures, so a long drag may run past the count.
    for (const int last = events_ + events; events_ < last;)
        gesture();
}

void Monkey::muddleUntil(const std::function<bool()>& isFinished)
{
    constexpr int kMostEvents = 1'000'000;
    for (const int last = events_ + kMostEvents; !isFinished();) {
        if (events_ > last)
            throw Stuck(fmt::format("{} cannot be finished", game_.scene()));
        if (oneIn(20))
            romp(10);
        // Read before the press: a new sound is the sign that something has answered.
        const std::size_t heard = game_.audio.effects.size();
        press(aimToPress());
        if (game_.audio.effects.size() > heard)
            waveAbout();
        letGo();
    }
}

void Monkey::gesture()
{
    switch (random_.between(0, 11)) {
    case 0:
    case 1:
    case 2:
        press(aimToPress());
        letGo();
        break;
    case 3:
        press(lastPress_);
        letGo();
        break;
    case 4:
    case 5:
        // Two taps, as quick as they can come.
        press(aimToPress());
        letGo();
        press(oneIn(2) ? lastPress_ : aimToPress());
        letGo();
        break;
    case 6:
    case 7:
    case 8:
        drag();
        break;
    case 9:
        press(aimToPress()); // The finger stays down for whatever comes next.
        break;
    case 10:
        // Aims by the last look, and does not mind whether the finger is down.
        move(aim());
        break;
    default:
        ++events_;
        game_.back();
    }
    pause();
}

void Monkey::drag()
{
    press(aimToPress());
    for (int legs = random_.between(1, 4); legs > 0; --legs) {
        lookAround();
        // Half the time the spot itself, otherwise up to 130 off it on either axis, since a tool
        // may work well away from the finger.
        const Vec2 spot = near(aim(), oneIn(2) ? 0 : kLongestTool / 2);
        for (int moves = oneIn(4) ? random_.between(2, 40) : 1; moves > 0; --moves)
            move(near(spot, 20));
        if (oneIn(4))
            pause();
    }
    letGo();
}

/// Around the hints where there are any, and all over the screen.
void Monkey::waveAbout()
{
    lookAround();
    std::vector<SeenSprite> hints = sight_.sprites;
    std::erase_if(hints, std::not_fn(isHint));
    for (int spots = random_.between(20, 150); spots > 0; --spots) {
        const std::size_t heard = game_.audio.effects.size();
        const Vec2 spot = hints.empty() || oneIn(4)
                              ? within(sight_.screen)
                              : near(hints[random_.next() % hints.size()].box.centre(), kLongestTool);
        move(spot);
        // What makes a sound is worth rubbing.
        for (int moves = game_.audio.effects.size() > heard ? random_.between(0, 40) : 0; moves > 0; --moves)
            move(near(spot, 2));
    }
}

/// Mostly shorter than anything that moves takes to arrive.
void Monkey::pause()
{
    // Half the calls do not wait at all. Of the rest, five in six take 1 to 15 steps and one in
    // six takes 1 to 90.
    for (int steps = oneIn(2) ? 0 : random_.between(1, oneIn(6) ? 90 : 15); steps > 0; --steps)
        game_.step();
}

Vec2 Monkey::within(const Rect& box)
{
    const Vec2 point{box.x + box.width * random_.fraction(), box.y + box.height * random_.fraction()};
    return {std::round(point.x), std::round(point.y)};
}

Vec2 Monkey::near(Vec2 point, float reach)
{
    // The reach is per axis, so a corner is about 1.4 times as far off. A reach of 0 gives the
    // point itself, rounded.
    return within({point.x - reach, point.y - reach, 2 * reach, 2 * reach});
}

Vec2 Monkey::aim()
{
    std::vector<const SeenSprite*> targets;
    // 0 stands for hints, 1 for buttons, 2 and 3 for any sprite. 4 collects nothing and, like a
    // kind that is not on the screen, gives a point anywhere.
    const int kind = random_.between(0, 4);
    for (const SeenSprite& sprite : sight_.sprites)
        if (kind == 0 ? isHint(sprite) : kind == 1 ? isButton(sprite) : kind < 4)
            targets.push_back(&sprite);
    return within(targets.empty() ? sight_.screen
                                  : targets[random_.next() % targets.size()]->box.within(sight_.screen));
}

Vec2 Monkey::aimToPress()
{
    lookAround();
    const auto leaves = [this](Vec2 point) {
        return std::ranges::any_of(sight_.sprites, [point](const SeenSprite& sprite) {
            return sprite.picture == "setting_Close.png" && distance(sprite.box.centre(), point) < sprite.box.width;
        });
    };
    Vec2 point = aim();
    // A point less than one button width from the button's centre is drawn again. This comes to an
    // end because at least one aim in five takes the whole screen.
    while (staysIn && leaves(point))
        point = aim();
    return point;
}

void Monkey::press(Vec2 point)
{
    ++events_;
    game_.down(lastPress_ = point);
}

/// A mouse that is held down may leave the window, so the point may be off the screen.
void Monkey::move(Vec2 point)
{
    ++events_;
    game_.move(point);
}

void Monkey::letGo()
{
    ++events_;
    // One in ten is a cancel and one in ten of the rest looks away, which leaves 81 in 100 for a
    // plain up.
    if (oneIn(10))
        game_.cancel();
    else if (oneIn(10))
        game_.lookAway();
    else
        game_.up();
}

void Monkey::lookAround()
{
    if (game_.engine.hasEnded())
        throw Stuck("the game has ended by itself");
    sight_ = game_.look();
    for (const std::string_view popup : kPopups)
        if (std::ranges::count(sight_.sprites, popup, &SeenSprite::picture) > 1)
            throw Stuck(fmt::format("{} has opened twice", popup));
}

} // namespace ombrevale::testing
