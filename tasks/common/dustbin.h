#pragma once

#include "tasks/common/carry.h"

namespace ombrevale {

/// The bin that rises into the corner of the worktop. What falls in at `kInsideZ` is hidden by its front.
class Dustbin {
public:
    static constexpr Vec2 kPlace{689.15f, 150};
    static constexpr int kInsideZ = 9;
    static constexpr int kAboveZ = 11;

    explicit Dustbin(Node& board, Vec2 position = kPlace, int frontZ = kInsideZ + 1);

    void DustbinEnter(Callback arrived = {});
    void leave(Callback gone);

    const Vec2 dustbinPos;

private:
    Sprite& dustbin;
    Sprite& dustbinFront;
};

/// How a part falls in, from a point relative to the arrow over the bin.
struct Fall {
    Vec2 from;
    Action motion;
    /// What it does first, still in front of the bin.
    std::optional<Action> windUp = {};
};

/// Spins, and shrinks to nothing on its way down.
[[nodiscard]] Fall shrinkingFall(float degrees = 360);
/// Spins once, at full size.
[[nodiscard]] Fall tumblingFall();

struct ThrowStyle {
    enum class Hint {
        Hand,          ///< The parts are offered once the bin is there, and a hand shows the way until one is taken.
        Rings,         ///< They are offered at once, each with a ring while it lies in its place.
        HandThenRings, ///< Begins like `Hand`. Each throw rings the parts that are left, until one is taken.
    };

    /// The finger itself, not the part above it, must come to the arrow.
    static constexpr Rect kAtFinger{0, 0, 50, 50};

    Handling handling = {.reach = kAtFinger};
    Hint hint = Hint::Hand;
    /// Where the hand ends, from the bin.
    Vec2 handOffset = kAboveFinger;
    /// By part, for those that have one.
    std::vector<Vec2> ringOffsets = {};
    /// The others are offered only when the first part is in.
    bool firstAlone = false;
    Fall fall = shrinkingFall();
    /// Otherwise only the last throw is praised.
    bool praisesEach = false;
    /// How long the bin stays after the last part is in.
    float lingers = 0;
    /// A part is in; told how many are.
    std::function<void(int)> onThrown = {};
};

/// The stage in which the bin comes, the player drags every old part to the arrow over it, and the bin leaves.
class Disposal : public Carry {
public:
    Disposal(Sprites oldParts, ThrowStyle style);

    void begin() override;

protected:
    void build() override;
    void taken(int index) override;
    [[nodiscard]] Rect goal(int index) const override;
    void delivered(int index) override;
    void released(int index) override;
    void returned(int index) override;

private:
    void offer(int from, int to);
    void showRing(int index) const;
    void countThrow();

    ThrowStyle style_;
    std::optional<Dustbin> bin_;
    std::vector<Vec2> homes_; ///< Where the parts lay when they were offered.
    int countToolDone = 0;
};

[[nodiscard]] StagePtr throwAway(Sprites oldParts, ThrowStyle style = {});

} // namespace ombrevale
