/*
 * Puts things right with one tap each: small frames are turned to angle 0 and the television
 * table's doors shut. begin() scrolls to the place and offers what is still untapped. onPress()
 * finds the thing, hides its ring, lets the subclass put it right and reports the chore finished
 * once every thing has been tapped. The subclasses supply the sprites, the view, the first ring
 * and the stored flag.
 */
#include "hub/chore.h"
#include "shell/game_handler.h"
#include "shell/sounds.h"
#include "shell/state.h"

namespace ombrevale {
namespace {

/// Some things, each put right with one tap.
class TapChore : public Chore {
public:
    // The list is kept by reference and tapped_ takes its size here, so the room must have filled
    // the list before the chore is made, and must outlive it.
    TapChore(Workplace workplace, const Sprites& things, float view, int firstRing)
        : Chore(workplace), things_(things), view_(view), firstRing_(firstRing), tapped_(things.size())
    {
    }

    void begin() override
    {
        at.room.scrollTo(view_);
        for (int i = 0; i < std::ssize(things_); ++i)
            if (!tapped_[i])
                at.room.offer(*things_[i], firstRing_ + i);
    }

    void onPress(const Touch& touch) override
    {
        const std::optional<int> i = touchedThing(touch);
        if (!i)
            return;
        TapItem();
        at.lockBriefly();
        at.room.hideRing(firstRing_ + *i);
        tapped_[*i] = true;
        putRight(*i);
        sparkleAt(*things_[*i]);
        appritiation();
        if (std::ranges::all_of(tapped_, std::identity()))
            finished();
    }

private:
    /// Leaves the thing no longer available.
    virtual void putRight(int thing) = 0;

    /// A frame hangs below its ring, and the ring counts too. Where it overlaps a neighbour, the neighbour wins.
    std::optional<int> touchedThing(const Touch& touch) const
    {
        if (const std::optional<int> touched = availableUnder(touch, things_))
            return touched;
        // The rings count only when the touch has missed the things themselves. Ring numbers run
        // parallel to the list: door 1 has ring 28 + 1 = 29.
        for (int i = 0; i < std::ssize(things_); ++i)
            if (things_[i]->is(State::Available) && at.room.ringHolds(firstRing_ + i, touch))
                return i;
        return std::nullopt;
    }

    const Sprites& things_;
    float view_;
    int firstRing_;
    std::vector<bool> tapped_;
};

class FrameChore : public TapChore {
public:
    explicit FrameChore(Workplace workplace) : TapChore(workplace, workplace.room.smallFrames, Room::kMiddle, 0) {}

    bool isDone() const override { return GameHandler::get().getUserDefaultSmallFrame() != 0; }
    void record() const override { GameHandler::get().setUserDefaultSmallFrame(); }

private:
    void putRight(int frame) override
    {
        // No longer Available, the frame fails the ring test from here on. Its half-second turn
        // ends within the 0.6 seconds of the input lock.
        at.room.smallFrames[frame]->set(State::Busy);
        at.room.smallFrames[frame]->run(rotateTo(0.5f, 0));
    }
};

class DoorChore : public TapChore {
public:
    explicit DoorChore(Workplace workplace)
        : TapChore(workplace, workplace.room.tvTableDoors, Room::kLeftEnd, Room::kFirstDoorRing)
    {
    }

    bool isDone() const override { return GameHandler::get().getUserDefaultTVDoor() != 0; }
    void record() const override { GameHandler::get().setUserDefaultTVDoor(); }

private:
    void putRight(int door) override { at.room.shutDoor(door); }
};

} // namespace

ChorePtr straightenFrames(Workplace workplace)
{
    return std::make_unique<FrameChore>(workplace);
}

ChorePtr shutDoors(Workplace workplace)
{
    return std::make_unique<DoorChore>(workplace);
}

} // namespace ombrevale
