#pragma once

#include "tests/support/game.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace ombrevale::testing {

inline constexpr std::string_view kRing = "RoundIndication";
inline constexpr std::string_view kArrow = "ArrowIndication";
inline constexpr std::string_view kHand = "HandIndication";

/// Where the working end of a tool is, from the finger.
inline constexpr Vec2 kCarried{10, 90};
inline constexpr Vec2 kAtTheFinger{20, 20};
inline constexpr Vec2 kWebCleanerHead{-35, 105};
inline constexpr Vec2 kBristles{-80, 95};
inline constexpr Vec2 kNozzle{-90, 180};
inline constexpr Vec2 kHammerHead{-95, 125};

/// The player is waiting for something that does not come, or would have to touch a point off the screen.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// See `Player::loseInterestAfter`.
struct LostInterest {};

/// Plays the game as a person does: sees the sprites on the screen, hears the click that answers a press, and acts only
/// by touching points that are on the screen. A picture is named by the start of its file name.
class Player {
public:
    enum class Manner {
        Careful,
        Clumsy, ///< Lets go of everything once before using it.
    };

    explicit Player(Game& played, Manner manner = Manner::Careful) : game(played), manner_(manner) {}

    // Seeing.

    /// Back to front.
    [[nodiscard]] std::vector<SeenSprite> all(std::string_view picture) const;
    [[nodiscard]] bool sees(std::string_view picture) const { return !all(picture).empty(); }
    /// The centre of the frontmost one, which must be there.
    [[nodiscard]] Vec2 where(std::string_view picture) const;
    [[nodiscard]] std::vector<Vec2> rings() const;
    /// Where stars are being given off, the newest last.
    [[nodiscard]] std::vector<Vec2> sparkles() const;

    void waitUntil(const std::function<bool()>& condition, std::string_view what);
    void waitForScene(std::string_view className);
    /// Until one is fully opaque and has come to rest; tells its centre.
    Vec2 waitFor(std::string_view picture);

    // The finger.

    void press(Vec2 point);
    /// One move.
    void moveTo(Vec2 point);
    /// In a few moves.
    void dragTo(Vec2 point);
    /// So many moves, to and fro about the point.
    void rubAt(Vec2 point, int moves);
    void lift();

    /// Presses the picture, this far from its centre, until the game answers with a click. The finger stays down.
    void grab(std::string_view picture, Vec2 offset = {});
    void grab(Vec2 point);
    /// The same for something that will be carried: a clumsy player drops it once.
    void take(std::string_view picture, Vec2 offset = {});
    void take(Vec2 point);
    void tap(std::string_view picture, Vec2 offset = {});
    void tap(Vec2 point);

    // Chores.

    /// Takes the tool and works on each ring that it shows, with just enough moves for dirt, foam or a filling.
    void rub(std::string_view item, Vec2 workingEnd = kCarried, int moves = 36);
    void spray() { rub("LVR_PnlSpray", kNozzle, 221); }
    void fill(std::string_view item, Vec2 workingEnd) { rub(item, workingEnd, 201); }
    void towel() { rub("LVR_PnlTowel"); }

    /// Brings the working end of what is held to the point, or to the arrow, and lifts the finger.
    void bringTo(Vec2 point, Vec2 workingEnd = kCarried);
    void bringToArrow(Vec2 workingEnd = kCarried);

    /// Takes a new part and brings it to the place that blinks with this picture.
    void fit(std::string_view item, std::string_view place);
    /// Takes something and brings it to the first ring that it shows.
    void useOnRing(std::string_view item, Vec2 workingEnd = kCarried);
    void dipTrowel();
    /// One tear, from taking the needle to pulling the thread.
    void sew();

    /// After so many more moves, the next one throws `LostInterest`.
    void loseInterestAfter(int moves) { lastMove_ = moves_ + moves; }
    [[nodiscard]] int moves() const { return moves_; }

    Game& game;

private:
    void requireOnScreen(Vec2 point) const;
    void pressUntilClick(const std::function<Vec2()>& aim, std::string_view what);
    void takeWith(const std::function<void()>& grabIt);

    Manner manner_;
    Vec2 finger_;
    int moves_ = 0;
    int lastMove_ = -1;
};

} // namespace ombrevale::testing
