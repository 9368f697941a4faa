#pragma once

#include "tests/support/player.h"

#include <span>

namespace ombrevale::testing {

inline constexpr std::string_view kHub = "LeavingRoomClean";
inline constexpr std::string_view kCleanButton = "CleanMeBtn";
inline constexpr std::string_view kBadge = "DecorMeBtn";

// How far the room is scrolled when that part of it is in view.
inline constexpr float kLeftEnd = 625;
inline constexpr float kMiddle = 0;
inline constexpr float kRightEnd = -625;
inline constexpr float kViews[] = {kLeftEnd, kMiddle, kRightEnd};

inline constexpr int kTaskStage = 15;

/// An object of the room that has a task, as someone who knows the room would find it.
struct Job {
    std::string_view name;
    int task;
    int instance;
    Vec2 button; ///< A point on its clean button, with the room scrolled to the middle.
    std::string_view neglected;
    std::string_view restored; ///< Empty for what is gone once it is mended.
};

/// All 26, from back to front. The two stools share their task.
[[nodiscard]] std::span<const Job> jobs();
[[nodiscard]] const Job& job(std::string_view name);

/// The store of a player who has just reached this stage of the hub.
[[nodiscard]] Saved savedAtStage(int stage);
/// The store of one who has done everything but what these keys stand for.
[[nodiscard]] Saved savedWithAllBut(std::initializer_list<std::string_view> keys = {});

/// A player who also knows the way around the room. Everything here goes on from whatever the screen shows, so it works
/// from any stored progress and on any upright screen.
class RoomPlayer : public Player {
public:
    using Player::Player;

    /// From the first loading screen or the title screen, until the room takes input.
    void enterRoom();
    /// By the gear and its home button.
    void goToTitle();
    /// From anywhere, in the middle of anything, until the room takes input with no popup but the reset popup.
    void findTheWayBack();

    [[nodiscard]] float scroll() const;
    /// By swiping, to within a finger's width.
    void scrollTo(float view);
    void swipe(float distance);
    /// Scrolls to a point of the room, and tells where it is on the screen then.
    Vec2 bringIntoView(Vec2 inRoom);

    /// Until the objects show their buttons, or until `enough` says so.
    void playChores(const std::function<bool()>& enough = {});

    /// Whether its clean button is still there. Scrolls to it.
    [[nodiscard]] bool isOpen(const Job& job);
    /// Until its task takes input.
    void open(const Job& job);
    /// After a task's last stage: Continue, and back in the room with the result showing.
    void returnToRoom();
    /// Closes the checklist and the item view of the decoration panel, where they show. Leaves the reset popup.
    void closePopups();
    /// Opens it, plays its playthrough, returns and closes the popups.
    void repair(const Job& job);

    /// Taps the table lamp and the flower pot, where they have a ring.
    void putThingsBack();

    /// All of the above, for whatever is still to do, until the reset popup takes input.
    void finishRoom();

    /// With the panel on its main view: drags the strip until this thumb shows, taps it and waits for the preview.
    void chooseCategory(std::string_view mainThumb);

private:
    [[nodiscard]] bool choresAreOver() const;
    [[nodiscard]] bool isOn(Vec2 point, std::string_view picture) const;
    [[nodiscard]] bool isOnADoor(Vec2 ring) const;
    /// Those whose target this working end can get to.
    [[nodiscard]] std::vector<Vec2> ringsInReach(Vec2 workingEnd = {}) const;

    /// Some work on the part of the room that is in view. False if there is none.
    bool work();
    bool useTool(std::string_view tool, Vec2 workingEnd, int moves);
    void setTile(Vec2 tile);
};

} // namespace ombrevale::testing
