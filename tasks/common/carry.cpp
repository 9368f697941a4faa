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
        savedZ_ = part(i).z();
        part(i).setZ(handling_.carryZ.value_or(savedZ_));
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
    part(index).run(sequence(moveTo(kSlide, savedPosition), call([this, index] {
                                 part(index).setZ(savedZ_);
                                 returned(index);
                                 notify(handling_.onReturn, index);
                             })));
    released(index);
    notify(handling_.onRelease, index);
}

} // namespace ombrevale
