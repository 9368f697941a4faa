#pragma once

#include <functional>

namespace ombrevale {

/// The progress of the room, kept in the engine's store. Every write is flushed at once. A job that was never done
/// reads as 0, and one that is done as 1.
class GameHandler {
public:
    /// Slots 0 to 20 are the tasks, by task index; 21 to 30 are the chores done in the room itself.
    static constexpr int kDoneSlots = 31;

    [[nodiscard]] static GameHandler& get();

    /// Writes that belong together: after a kill they are all there or all absent.
    void commit(const std::function<void()>& writes);

    void setUserDefaultValue(int slot);
    [[nodiscard]] int getUserDefaultValue(int slot) const;

    /// Every done slot, the small frames, the doors, the flower pot and the table lamp.
    [[nodiscard]] bool isAllToolDone() const;

    /// The hub's stage. `setToolComplted` adds one.
    void setToolComplted();
    void setToolComplted(int stage);
    [[nodiscard]] int getToolComplted() const;

    void setUserDefaultSmallFrame();
    [[nodiscard]] int getUserDefaultSmallFrame() const;

    void setUserDefaultTVDoor();
    [[nodiscard]] int getUserDefaultTVDoor() const;

    void setUserDefaultTableLampValue();
    [[nodiscard]] int getUserDefaultTableLampValue() const;

    void setUserDefaultFlowerPotValue();
    [[nodiscard]] int getUserDefaultFlowerPotValue() const;

    void setUserDefaultchimniPartSet();
    [[nodiscard]] bool getUserDefaultchimniPartSet() const;

    /// Chairs are numbered 1 and 2 here.
    void setUserDefaultnoOfChairComplete(int chair);
    [[nodiscard]] int getUserDefaultnoOfChairComplete(int chair) const;

    /// Chandeliers are numbered 0 to 3.
    void setJummarCompleteValue(int chandelier);
    [[nodiscard]] int getUserDefaultnoOfJummarComplete(int chandelier) const;

    /// Makes sure that the key exists; its value never changes.
    void setWallCrackCompleteValue();

    /// Whether a locked decoration item has been unlocked.
    void setUserDefaultDecorationItm(int category, int item);
    [[nodiscard]] int getUserDefaultValueDecorationItm(int category, int item) const;

    /// A fresh room, in one commit. What is not progress, such as the count of launches, stays.
    void ResetAllValue();
};

} // namespace ombrevale
