/*
 * Slides a bin in, lets the player throw old parts into it, and slides it out. `Disposal` builds
 * on `Carry`: `begin` offers the parts, `taken` shows an arrow over the bin, `goal` makes that
 * arrow the target, `delivered` drops the part, and `countThrow` decides what comes next. After
 * the last throw the bin leaves, and then the stage finishes.
 */
#include "tasks/common/dustbin.h"

namespace ombrevale {
namespace {

constexpr std::string_view kFront = "Dustbin_2.png";
constexpr float kWaitingY = -900;
constexpr float kFalling = 0.5f;
constexpr Vec2 kDrop{0, -100};

Handling liftedOverTheBin(Handling handling)
{
    handling.carryZ = Dustbin::kAboveZ;
    return handling;
}

} // namespace

Dustbin::Dustbin(Node& board, Vec2 position, int frontZ)
    : dustbinPos(position), dustbin(createSprite(board, "Dustbin_1.png", {position.x, kWaitingY}, kInsideZ)),
      dustbinFront(place(board, {kFront, position, {.z = frontZ, .hidden = true}}))
{
    // This front travels with the bin. `dustbinFront` stands still at the resting place with a z
    // of its own, so that a falling part can pass behind it.
    createSprite(dustbin, kFront, dustbin.centre());
}

void Dustbin::DustbinEnter(Callback arrived)
{
    dustbin.run(sequence(moveTo(kSlide, dustbinPos), call([this] { dustbinFront.show(); }), call(std::move(arrived))));
}

void Dustbin::leave(Callback gone)
{
    // Hidden first, or it would be left standing as the bin slides away.
    dustbinFront.hide();
    dustbin.run(sequence(moveTo(kSlide, dustbinPos + kOffStage), call(std::move(gone))));
}

Fall shrinkingFall(float degrees)
{
    return {{0, 50}, together(rotateBy(kFalling, degrees), moveBy(kFalling, kDrop), scaleTo(kFalling, 0))};
}

Fall tumblingFall()
{
    return {{0, 100}, together(rotateBy(kFalling, 360), moveBy(kFalling, kDrop))};
}

// Bases are initialised first, so `Carry` gets its handling before `style` is moved from.
Disposal::Disposal(Sprites oldParts, ThrowStyle style)
    : Carry(std::move(oldParts), liftedOverTheBin(style.handling)), style_(std::move(style)), homes_(count())
{
    // Fills up a short list, so that `showRing` can index it for each part.
    style_.ringOffsets.resize(count());
}

void Disposal::build()
{
    bin_.emplace(board());
}

void Disposal::begin()
{
    const int first = style_.firstAlone ? 1 : count();
    if (style_.hint == ThrowStyle::Hint::Rings) {
        offer(0, first);
        bin_->DustbinEnter();
        return;
    }
    bin_->DustbinEnter([this, first] {
        offer(0, first);
        hints().oneWayHandIndication(part(0).position(), bin_->dustbinPos + style_.handOffset);
    });
}

void Disposal::offer(int from, int to)
{
    for (int i = from; i < to; ++i) {
        part(i).set(State::Available);
        // Rings use this saved home, because a part may still be flying back when `countThrow`
        // shows them again.
        homes_[i] = part(i).position();
        if (style_.hint == ThrowStyle::Hint::Rings)
            showRing(i);
    }
}

void Disposal::showRing(int index) const
{
    hints().showRoundIndication(index, homes_[index] + style_.ringOffsets[index]);
}

void Disposal::taken(int index)
{
    hints().HideHandIndication();
    if (style_.hint == ThrowStyle::Hint::HandThenRings)
        hints().hideRoundIndication();
    else
        hints().hintRings[index]->hide();
    hints().showArrowIndication(bin_->dustbinPos + Vec2{0, 150});
}

Rect Disposal::goal(int) const
{
    return hints().hintArrow.box();
}

void Disposal::delivered(int index)
{
    hints().HideArrowIndication();
    Sprite& thrown = part(index);
    // With the arrow 150 above the bin, a shrinking fall starts at 200 and ends at 100.
    thrown.setPosition(hints().hintArrow.position() + style_.fall.from);
    const auto drop = [this, &thrown] {
        // Until now, and through any wind-up, the part has kept its carrying z.
        thrown.setZ(Dustbin::kInsideZ);
        thrown.run(sequence(style_.fall.motion, fadeOut(0), call([this] { countThrow(); })));
    };
    if (style_.fall.windUp)
        thrown.run(sequence(*style_.fall.windUp, call(drop)));
    else
        drop();
}

void Disposal::countThrow()
{
    const bool last = ++countToolDone == count();
    setParticle(board(), bin_->dustbinPos, false);
    if (last || style_.praisesEach)
        appritiation();
    // With three parts, the first throw offers parts 1 and 2; with a single part the range is
    // empty.
    if (style_.firstAlone && countToolDone == 1)
        offer(1, count());
    // The player may have taken another part while this one fell, so a held part gets no ring.
    if (style_.hint == ThrowStyle::Hint::HandThenRings)
        for (int i = 0; i < count(); ++i)
            if (part(i).is(State::Available) && !isHeld(i))
                showRing(i);
    notify(style_.onThrown, countToolDone);
    if (last)
        board().after(style_.lingers, [this] { bin_->leave([this] { finish(); }); });
}

void Disposal::released(int)
{
    hints().HideArrowIndication();
}

void Disposal::returned(int index)
{
    if (style_.hint == ThrowStyle::Hint::Rings)
        showRing(index);
}

StagePtr throwAway(Sprites oldParts, ThrowStyle style)
{
    return std::make_unique<Disposal>(std::move(oldParts), std::move(style));
}

} // namespace ombrevale
