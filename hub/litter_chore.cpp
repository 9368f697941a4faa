/*
 * Lets the player drag pieces of litter, one at a time, to a dustbin that slides in from below. A
 * press picks a piece, moves carry it, and it is thrown away as soon as it meets the arrow above
 * the bin, without waiting for the release; released earlier, it flies home. The last piece sends
 * the bin away and ends the chore. begin must come first, since it creates the bin, its front and
 * the arrow.
 */
#include "hub/chore.h"
#include "shell/controls.h"
#include "shell/indication.h"
#include "shell/sounds.h"
#include "shell/state.h"

#include <utility>

namespace ombrevale {
namespace {

constexpr Vec2 kDustbinPos{689.15f, 150};
constexpr std::string_view kDustbinFront = "Dustbin_2.png";
constexpr int kDustbinZ = 9;
/// Small litter can be taken from this far off.
constexpr float kReach = 40;

class LitterChore : public Chore {
public:
    using Chore::Chore;

    bool isDone() const override { return isCleared(Mess::Litter); }
    void record() const override { recordCleared(Mess::Litter); }
    bool holds() const override { return picked_.has_value(); }

    void begin() override
    {
        dustbinEnter();
        for (int i = 0; i < std::ssize(litter_); ++i)
            at.room.showRing(i, item(i));
    }

    void onPress(const Touch& touch) override
    {
        const Vec2 point = at.room.fromScene(touch.location);
        // Stops at the first match, and does nothing while a piece is held.
        for (int i = 0; i < std::ssize(litter_) && !picked_; ++i)
            if (item(i).is(State::Available) &&
                (touches(touch, item(i)) || distance(item(i).position(), point) < kReach))
                pick(i);
    }

    void onMove(const Touch& touch) override
    {
        item(*picked_).setPosition(at.room.fromScene(touch.location) + kAboveFinger);
        // The litter moves in the room's coordinates, but the arrow belongs to the hub, so the
        // meeting is tested in the hub's.
        const Rect carried = Rect::at(at.hub.fromScene(touch.location) + kAboveFinger, {50, 50});
        if (carried.meets(arrow_->box()) && !dustbin_->runsAction())
            throwAway(letGo());
    }

    void onRelease() override
    {
        // Copied first, because letGo empties picked_.
        const int ring = *picked_;
        Sprite& dropped = letGo();
        dropped.setZ(0);
        flyHome(dropped, home_, ring);
    }

private:
    Sprite& item(int i) const { return *litter_[i].dirt; }

    void pick(int i)
    {
        TapItem();
        picked_ = i;
        home_ = item(i).position();
        item(i).setGlobalZ(2);
        at.room.hideRing(i);
        arrow_->show();
    }

    Sprite& letGo()
    {
        // Both ends of a carry, thrown or dropped, pass through here, so the raised drawing order
        // and the arrow are undone together. Something must be held.
        Sprite& held = item(*std::exchange(picked_, std::nullopt));
        held.setGlobalZ(0);
        arrow_->hide();
        return held;
    }

    void throwAway(Sprite& rubbish)
    {
        // Busy keeps it from being picked again. As a child of the hub it no longer scrolls with
        // the room, and its new position is in the hub's coordinates: from about y 320 it drops to
        // 220.
        rubbish.set(State::Busy);
        rubbish.moveToParent(at.hub, kDustbinZ);
        rubbish.setPosition(arrow_->position() + Vec2{0, 20});
        rubbish.run(sequence(together(rotateBy(kFlight, 360), moveBy(kFlight, {0, -100})), fadeOut(0)));
        setParticle(at.hub, kDustbinPos, false);
        if (++binned_ == litter_.size()) {
            dustbinExit();
            // Called last, since the next chore may begin within it.
            finished();
        }
    }

    void dustbinEnter()
    {
        dustbin_ = &createSprite(at.hub, "Dustbin_1.png", {kDustbinPos.x, -900}, kDustbinZ);
        createSprite(*dustbin_, kDustbinFront, dustbin_->centre());
        // Litter falls between the bin and this second copy of its front.
        constexpr Pose kInFront{.z = kDustbinZ + 1, .hidden = true};
        front_ = &place(at.hub, {kDustbinFront, kDustbinPos, kInFront});
        arrow_ = &place(at.hub, {"ArrowIndication.png", kDustbinPos + Vec2{0, 150}, kInFront});
        arrow_->run(arrowBob());
        dustbin_->run(sequence(moveTo(kFlight, kDustbinPos, Ease::ExpoOut), call([this] { front_->show(); })));
    }

    void dustbinExit()
    {
        front_->removeFromParent();
        arrow_->removeFromParent();
        dustbin_->run(sequence(moveBy(kFlight, {0, -1000}, Ease::ExpoIn), removeSelf()));
    }

    const Stains& litter_ = at.room.mess.at(Mess::Litter);
    Sprite* dustbin_ = nullptr;
    Sprite* front_ = nullptr;
    Sprite* arrow_ = nullptr;
    std::optional<int> picked_;
    Vec2 home_;
    std::size_t binned_ = 0;
};

} // namespace

ChorePtr binLitter(Workplace workplace)
{
    return std::make_unique<LitterChore>(workplace);
}

} // namespace ombrevale
