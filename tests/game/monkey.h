#pragma once

#include "engine/random.h"
#include "tests/support/game.h"

#include <functional>

namespace ombrevale::testing {

/// Does to the game whatever a finger, a key and a window can do, without sense, and the same again for the same seed.
/// It aims at what it sees as often as not.
class Monkey {
public:
    Monkey(Game& game, Random& random) : game_(game), random_(random) {}

    /// At least so many events. It may begin and end with the finger down.
    void romp(int events);

    /// Finishes the task on the screen, which it knows nothing about, by taking whatever answers and waving it about,
    /// with a romp now and then. Throws `Stuck` if that does not come to pass in far longer than it should take.
    void muddleUntil(const std::function<bool()>& isFinished);

    /// Keeps it off the close button, so that it stays in a task.
    bool staysIn = false;

    [[nodiscard]] int events() const { return events_; }

private:
    [[nodiscard]] bool oneIn(int times) { return random_.between(1, times) == 1; }
    [[nodiscard]] Vec2 within(const Rect& box);
    [[nodiscard]] Vec2 near(Vec2 point, float reach);
    [[nodiscard]] Vec2 aim();
    [[nodiscard]] Vec2 aimToPress();

    void gesture();
    void drag();
    void waveAbout();
    void pause();

    void press(Vec2 point);
    void move(Vec2 point);
    void letGo();
    void lookAround();

    Game& game_;
    Random& random_;
    Sight sight_;
    Vec2 lastPress_;
    int events_ = 0;
};

} // namespace ombrevale::testing
