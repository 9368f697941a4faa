#pragma once

#include "shell/sprites.h"
#include "shell/state.h"

#include <optional>

namespace ombrevale {

/// For what does not answer a touch until its turn comes.
inline constexpr Pose kNotYet{.opacity = static_cast<std::uint8_t>(State::Busy)};

/// The two scales that a button swells and shrinks between.
struct Pulse {
    float large;
    float small;
};

/// Something in the room that the player puts right: in a task of its own or, without one, with a tap.
struct RoomObject {
    Placement neglected;
    /// Empty for what is simply gone once it is mended.
    std::string_view restored;
    std::optional<int> task = {};
    /// Which of its task's objects it is, where they are repaired one by one.
    std::optional<int> instance = {};
    /// Its decoration category.
    std::optional<int> category = {};
    /// Where it stands once restored, if that is somewhere else.
    std::optional<Vec2> restoredAt = {};
    /// Where its clean button stands, from the neglected object.
    Vec2 buttonOffset = {};
    Pulse pulse{0.8f, 0.7f};
};

inline constexpr int kObjectCount = 28;

// The objects that something special happens to, by their index.
inline constexpr int kHomeTheatre = 1;
inline constexpr int kTelevisionSwitchboard = 3;
inline constexpr int kStandingLamp = 5;
inline constexpr int kAquariumTable = 6;
inline constexpr int kLeftChair = 12;
inline constexpr int kRightChair = 13;
inline constexpr int kLeftSmallChandelier = 16;
inline constexpr int kChimney = 18;
inline constexpr int kRightSmallChandelier = 19;
inline constexpr int kTableLamp = 23;
inline constexpr int kFlowerPot = 27;

// The same for tasks.
inline constexpr int kStoolTask = 10;
inline constexpr int kChairTask = 11;
inline constexpr int kChandelierTask = 14;
inline constexpr int kCentreTableTask = 16;

/// By object index, which is also the order from back to front.
extern const RoomObject kObjects[kObjectCount];

[[nodiscard]] bool isSlotDone(int slot);

/// Whether the store has the object's task as done, for this object at least.
[[nodiscard]] bool isRepaired(const RoomObject& object);

/// Stores the task of the chairs or the chandeliers as done if each of them is. The tasks see to that themselves, but a
/// store that lacks it would leave nothing to tap and the room unfinished.
void settleSharedTasks();

/// Tells the object's task which of its objects is meant.
void chooseInstance(const RoomObject& object);

} // namespace ombrevale
