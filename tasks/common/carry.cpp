/*
 * Lets the player drag one part at a time and sends it home if it is let go before the goal.
 * `pickedPart` carries the drag from `onPress` through `onMove` to its end, a delivery or
 * `onRelease`; while it is empty, moves and releases do nothing. The position, z and covering
 * siblings saved at the press belong to the latest part taken.
 */
#include "tasks/common/carry.h"

#include "tasks/common/task_scene.h"

#include <utility>

namespace ombrevale {

Carry::Carry(Sprites parts, Handling handling) : parts_(std::move(parts)), handling_(std::move(handling))
{
    for (Sprite* sprite : parts_)
        sprite->set(State::Busy);
}

void Carry::offerAll()
{
    for (Sprite* sprite : parts_)
        sprite->set(State::Available);
}

bool Carry::isUnder(int index, Vec2 finger) const
{
    // With the default radius of 0 the second test never holds, so just the box counts.
    return part(index).box().contains(finger) || distance(part(index).position(), finger) < handling_.grabRadius;
}

void Carry::onPress(Vec2 finger)
{
    for (int i = 0; i < count(); ++i) {
        if (!part(i).is(State::Available) || !isUnder(i, finger))
            continue;
        handling_.takeSound();
        pickedPart = i;
        part(i).stopActions();
        savedPosition = part(i).position();
        lift(part(i));
        if (handling_.jumpsToHand)
            part(i).setPosition(finger + handling_.holdOffset);
        taken(i);
        notify(handling_.onTake, i);
        return;
    }
}

void Carry::onMove(Vec2 finger)
{
    if (!pickedPart)
        return;
    const int index = *pickedPart;
    part(index).setPosition(finger + handling_.holdOffset);
    if (!handling_.reach.movedBy(finger).meets(goal(index)))
        return;
    // Cleared first, so that `delivered` finds the part out of the hand. The part keeps its
    // carrying z: `putBack` is not called here, so the stage has to settle the z itself.
    pickedPart.reset();
    part(index).set(State::Busy);
    delivered(index);
}

void Carry::onRelease()
{
    if (!pickedPart)
        return;
    const int index = *std::exchange(pickedPart, std::nullopt);
    task().lockInput(kShortLock);
    if (handling_.releaseSound) {
        playSFX("");
        playSound(kToolEndSound);
    }
    part(index).stopActions();
    if (!handling_.staysInFrontUntilHome)
        putBack(part(index));
    part(index).run(sequence(moveTo(kSlide, savedPosition), call([this, index] {
                                 if (handling_.staysInFrontUntilHome)
                                     putBack(part(index));
                                 returned(index);
                                 notify(handling_.onReturn, index);
                             })));
    released(index);
    notify(handling_.onRelease, index);
}

void Carry::lift(Sprite& sprite)
{
    savedZ_ = sprite.z();
    covers_.clear();
    // The search relies on children being sorted by z, with equals in drawing order, so that what
    // covers the part follows directly after it.
    const std::span<const NodePtr> siblings = sprite.parent()->children();
    for (auto next = std::ranges::find(siblings, &sprite, &NodePtr::get) + 1;
         next != siblings.end() && (*next)->z() == savedZ_; ++next)
        covers_.push_back(*next);
    sprite.setZ(handling_.carryZ.value_or(savedZ_));
}

/// A node that changes its z comes last among its new equals, so those that covered it are added again after it.
void Carry::putBack(Sprite& sprite)
{
    sprite.setZ(savedZ_);
    // With A, part, B, C at one z, the change above leaves A, B, C, part; moving B and then C to
    // the end gives A, part, B, C again. A sibling that has gone or changed parent since is passed
    // over.
    for (const std::weak_ptr<Node>& weak : covers_)
        if (const NodePtr cover = weak.lock(); cover && cover->parent() == sprite.parent())
            cover->moveToParent(*sprite.parent(), cover->z());
}

} // namespace ombrevale
