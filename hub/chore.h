#pragma once

#include "hub/workplace.h"
#include "shell/controls.h"
#include "shell/state.h"

namespace ombrevale {

/// One stage of the work that comes before the tasks. Its progress within the stage is not stored.
class Chore {
public:
    explicit Chore(Workplace workplace) : at(workplace) {}
    Chore(const Chore&) = delete;
    Chore& operator=(const Chore&) = delete;
    virtual ~Chore() = default;

    /// Whether the store has it as done.
    [[nodiscard]] virtual bool isDone() const = 0;
    virtual void record() const = 0;

    virtual void begin() = 0;
    virtual void onPress(const Touch& touch) = 0;

    /// Whether the finger carries something. Only then do its moves and its release come here.
    [[nodiscard]] virtual bool holds() const { return false; }
    virtual void onMove(const Touch&) {}
    virtual void onRelease() {}

    /// The chore calls this when its last bit is done, having let go of what it held.
    Callback finished;

protected:
    /// What is carried hovers above the finger, to be seen.
    static constexpr Vec2 kAboveFinger{0, 80};
    static constexpr float kFlight = 0.5f;

    /// The first of the sprites that is available and under the finger.
    [[nodiscard]] static std::optional<int> availableUnder(const Touch& touch, const Sprites& sprites)
    {
        for (int i = 0; i < std::ssize(sprites); ++i)
            if (sprites[i]->is(State::Available) && touches(touch, *sprites[i]))
                return i;
        return std::nullopt;
    }

    /// Sends what was carried back to where it lay, and shows its ring again.
    void flyHome(Sprite& item, Vec2 home, int ring) const
    {
        at.lockBriefly();
        item.run(sequence(moveTo(kFlight, home), call([this, &item, ring] { at.room.showRing(ring, item); })));
    }

    const Workplace at;
};

using ChorePtr = std::unique_ptr<Chore>;

/// Litter is carried to the dustbin.
[[nodiscard]] ChorePtr binLitter(Workplace workplace);
/// The eleven rounds of cleaning, each with its tool.
[[nodiscard]] std::vector<ChorePtr> cleanWithTools(Workplace workplace);
/// The small frames are tapped straight.
[[nodiscard]] ChorePtr straightenFrames(Workplace workplace);
/// The doors of the television table are tapped shut.
[[nodiscard]] ChorePtr shutDoors(Workplace workplace);
/// The loose tiles are carried to their gaps in the chimney.
[[nodiscard]] ChorePtr setTiles(Workplace workplace);

} // namespace ombrevale
