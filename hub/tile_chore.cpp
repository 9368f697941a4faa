#include "hub/chore.h"
#include "shell/game_handler.h"
#include "shell/sounds.h"
#include "shell/state.h"

namespace ombrevale {
namespace {

/// After a tile has gone back unset, the gaps are only this opaque until the next one is set.
constexpr std::uint8_t kFaintGap = 100;

class TileChore : public Chore {
public:
    using Chore::Chore;

    /// A repaired chimney has no loose tiles, whatever is stored about them.
    bool isDone() const override
    {
        return GameHandler::get().getUserDefaultchimniPartSet() || isRepaired(kObjects[kChimney]);
    }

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
        picked_ = availableUnder(touch, tiles_);
        if (!picked_)
            return;
        TapItem();
        at.room.hideRing(*picked_);
        home_ = tiles_[*picked_]->position();
        // All the gaps blink: finding the right one is the game.
        for (Sprite* gap : gaps_)
            gap->run(forever(tintTo(0.5f, {100, 110, 120}), tintTo(0.5f, {200, 200, 200})));
    }

    void onMove(const Touch& touch) override
    {
        Sprite& tile = *tiles_[*picked_];
        Sprite& slot = *at.room.fireplace.chimneySlots[*picked_];
        tile.setPosition(at.room.fromScene(touch.location) + kAboveFinger);
        if (!tile.box().meets(slot.box()))
            return;

        letGo(Fireplace::kGapOpacity);
        tile.setScale(0);
        slot.set(State::Available);
        slot.setColor(kWhite);
        sparkleAt(slot);
        std::erase(gaps_, &slot);
        if (gaps_.empty()) {
            appritiation();
            at.room.roomObjects[kChimney]->set(State::Available);
            finished();
        }
    }

    void onRelease() override
    {
        flyHome(*tiles_[*picked_], home_, *picked_);
        letGo(kFaintGap);
    }

private:
    void letGo(std::uint8_t gapOpacity)
    {
        picked_.reset();
        for (Sprite* gap : gaps_) {
            gap->stopActions();
            gap->setColor(kBlack); // Left in mid-blink, it would pass for a brick.
            gap->setOpacity(gapOpacity);
        }
    }

    const Sprites& tiles_ = at.room.fireplace.chimneyTiles;
    Sprites gaps_ = at.room.fireplace.chimneySlots; ///< The slots that are still empty.
    std::optional<int> picked_;
    Vec2 home_;
};

} // namespace

ChorePtr setTiles(Workplace workplace)
{
    return std::make_unique<TileChore>(workplace);
}

} // namespace ombrevale
