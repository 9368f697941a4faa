/*
 * Three chores that tidy the room by hand: frames and doors need one tap each, while loose chimney
 * tiles are dragged to their gaps. The tap chores share TapChore, which remembers what has been
 * tapped and leaves the actual repair to putRight(). TileChore takes a tile on press, moves it
 * with the finger, and either sets it or sends it home on release. Each chore stores its result
 * through its own flag in GameHandler.
 */
#include "hub/chore.h"
#include "shell/controls.h"
#include "shell/game_handler.h"
#include "shell/sounds.h"
#include "shell/state.h"

namespace ombrevale {
namespace {

/// The first of the sprites that is available and under the finger.
std::optional<int> touchedAmong(const Sprites& sprites, const Touch& touch)
{
    for (int i = 0; i < std::ssize(sprites); ++i)
        if (sprites[i]->is(State::Available) && touches(touch, *sprites[i]))
            return i;
    return std::nullopt;
}

/// Some things, each put right with one tap.
class TapChore : public Chore {
public:
    // Holds a reference to the room's own list, so later state changes show through it. tapped_ is
    // sized once, so the list must not grow afterwards.
    TapChore(Workplace workplace, const Sprites& things, float view, int firstRing)
        : Chore(workplace), things_(things), view_(view), firstRing_(firstRing), tapped_(things.size())
    {
    }

    void begin() override
    {
        at.room.scrollTo(view_);
        // Ring numbers follow the list from firstRing_, and things already tapped get no new ring
        // if the chore begins again.
        for (int i = 0; i < std::ssize(things_); ++i)
            if (!tapped_[i])
                at.room.offer(*things_[i], firstRing_ + i);
    }

    void onPress(const Touch& touch) override
    {
        const std::optional<int> i = touchedAmong(things_, touch);
        if (!i)
            return;
        TapItem();
        // Set before the thing starts to move: 0.6 seconds without input covers the half-second
        // turn of a frame.
        at.lockBriefly();
        at.room.hideRing(firstRing_ + *i);
        tapped_[*i] = true;
        putRight(*i);
        sparkleAt(*things_[*i]);
        appritiation();
        // Reached only after a tap, so an empty list can never finish the chore here.
        if (std::ranges::all_of(tapped_, std::identity()))
            finished();
    }

private:
    /// Leaves the thing no longer available.
    virtual void putRight(int thing) = 0;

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

// Tile i belongs in slot i and has ring i, so the one index in picked_ serves all three lists. A
// tile is held exactly while picked_ has a value; onMove() and onRelease() read it unchecked and
// may be called only while holds() is true.
class TileChore : public Chore {
public:
    using Chore::Chore;

    bool isDone() const override { return GameHandler::get().getUserDefaultchimniPartSet(); }
    void record() const override { GameHandler::get().setUserDefaultchimniPartSet(); }
    bool holds() const override { return picked_.has_value(); }

    void begin() override
    {
        at.room.scrollTo(Room::kRightEnd);
        for (int i = 0; i < std::ssize(tiles_); ++i)
            at.room.offer(*tiles_[i], i);
    }

    void onPress(const Touch& touch) override
    {
        picked_ = touchedAmong(tiles_, touch);
        if (!picked_)
            return;
        TapItem();
        at.room.hideRing(*picked_);
        // Must be read before the first move, which overwrites the tile's position.
        home_ = tiles_[*picked_]->position();
        for (Sprite* gap : gaps_)
            gap->run(forever(tintTo(0.5f, {100, 110, 120}), tintTo(0.5f, {200, 200, 200})));
    }

    void onMove(const Touch& touch) override
    {
        Sprite& tile = *tiles_[*picked_];
        Sprite& slot = *at.room.fireplace.chimneySlots[*picked_];
        // The tile rides above the finger, in room coordinates like the slots, so that their boxes
        // can be compared.
        tile.setPosition(at.room.fromScene(touch.location) + kAboveFinger);
        if (!tile.box().meets(slot.box()))
            return;

        // Comes while the slot is still among the gaps: its blinking stops too, and the white set
        // below is not tinted over. It also clears picked_, which is why tile and slot were bound
        // first.
        letGo(250);
        tile.setScale(0);
        slot.set(State::Available);
        slot.setColor(kWhite);
        sparkleAt(slot);
        std::erase(gaps_, &slot);
        if (gaps_.empty()) {
            appritiation();
            // The task road ignores the chimney's clean button until this state is set.
            at.room.roomObjects[kChimney]->set(State::Available);
            finished();
        }
    }

    void onRelease() override
    {
        // Uses picked_, so it has to come before letGo(), which empties it.
        flyHome(*tiles_[*picked_], home_, *picked_);
        letGo(100);
    }

private:
    void letGo(std::uint8_t gapOpacity)
    {
        picked_.reset();
        for (Sprite* gap : gaps_) {
            gap->stopActions();
            gap->setOpacity(gapOpacity);
        }
    }

    const Sprites& tiles_ = at.room.fireplace.chimneyTiles;
    // A copy, unlike tiles_: slots are erased from it as they are filled, and the room's own list
    // must stay whole.
    Sprites gaps_ = at.room.fireplace.chimneySlots; ///< The slots that are still empty.
    std::optional<int> picked_;
    Vec2 home_;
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

ChorePtr setTiles(Workplace workplace)
{
    return std::make_unique<TileChore>(workplace);
}

} // namespace ombrevale
