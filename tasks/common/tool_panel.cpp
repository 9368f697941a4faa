/*
 * Drives one tool through a pair of sprites: the item that lies in the panel and the tool that is
 * carried. A press on an available item swaps one for the other and sets held_, which lets moves
 * and the release through to the job. A release flies the tool home and offers the item again,
 * while a job that is done calls leave, which ends the stage. A job may also call letGo to animate
 * the tool itself, and must then call offerAgain or leave.
 */
#include "tasks/common/tool_panel.h"

#include "shell/cleaning.h"
#include "tasks/common/task_scene.h"

namespace ombrevale {
namespace {

constexpr float kOffRight = 1500;

} // namespace

Sprite& Job::tool() const
{
    return panel_->tool();
}

IndicationClass& Job::hints() const
{
    return panel_->hints();
}

void ToolPanel::build()
{
    item_ = &place(board(), {setup_.item, kParked, {.rotation = setup_.itemRotation}});
    tool_ = &place(board(), {setup_.picture, kParked, {.z = setup_.z, .anchor = setup_.anchor, .scale = {}}});
    if (setup_.bubbles)
        addSpongeBubbles(*tool_);
    // Comes last, because a job's build may already use the item and the tool.
    job_->attach(*this);
}

void ToolPanel::ToolEnter()
{
    if (setup_.entry == Tool::Entry::PopUp) {
        item_->setPosition(setup_.slot);
        item_->setScale(0);
        item_->run(scaleTo(kSlide, setup_.itemScale, Ease::BackOut));
    } else {
        playSound(kToolEndSound);
        const Vec2 side = setup_.entry == Tool::Entry::FromLeft ? -kOffStage : kOffStage;
        item_->setPosition(setup_.entersFrom.value_or(setup_.slot + side));
        item_->setScale(setup_.itemScale);
        item_->run(moveTo(kSlide, setup_.slot));
    }
    // The other entries leave the state alone, so their items can be taken while still moving.
    if (setup_.entry == Tool::Entry::Waiting || setup_.entry == Tool::Entry::Arriving) {
        item_->set(setup_.entry == Tool::Entry::Waiting ? State::Waiting : State::Busy);
        item_->after(kSlide, [this] { item_->set(State::Available); });
    }
    job_->onEnter();
}

void ToolPanel::onPress(Vec2 finger)
{
    if (!item_->visible() || !item_->is(State::Available) || !item_->box().contains(finger)) {
        job_->onPress(finger);
        return;
    }
    TapItem();
    held_ = true;
    finger_ = finger;
    item_->setVisible(setup_.itemStays);
    tool_->setScale(setup_.growsInHand ? 0 : setup_.scale);
    if (setup_.growsInHand)
        tool_->run(scaleTo(kSlide, setup_.scale));
    // With takenAtFinger, a press at (392, 152) puts the towel right there; a first move to (400,
    // 160) lifts it to (400, 240).
    tool_->setPosition(finger + setup_.takeOffset.value_or(setup_.holdOffset));
    // Last, since the job may let go of the tool or send it away from inside this call.
    job_->onTake();
}

void ToolPanel::onMove(Vec2 finger)
{
    if (!held_)
        return;
    finger_ = finger;
    tool_->setPosition(finger + setup_.holdOffset);
    job_->onMove();
}

void ToolPanel::onRelease()
{
    // Also skips a tool that its job has let go of, so that lifting the finger does not break into
    // the job's own animation.
    if (!held_)
        return;
    held_ = false;
    job_->onRelease();
    playSFX("");
    hints().hideRoundIndication();
    task().lockInput(kShortLock);
    playSound(kToolEndSound);
    tool_->stopActions();
    tool_->run(flyHome([this] { offerAgain(); }));
}

bool ToolPanel::reaches(const Rect& area) const
{
    // The reach follows the last finger position, not the sprite: with the finger at (300, 400),
    // {0, 80, 30, 30} becomes {300, 480, 30, 30}, even while a script moves the tool elsewhere.
    return area.meets(setup_.reach.empty() ? tool_->box() : setup_.reach.movedBy(finger_));
}

bool ToolPanel::reaches(const Node& target, Aim aim, int ring) const
{
    switch (aim) {
    case Aim::Ring:
        return reaches(hints().hintRings[ring]->box());
    case Aim::Corner:
        return reaches(Rect::at(target.positionIn(board()), target.size()));
    case Aim::Picture:
        break;
    }
    return reaches(target.box());
}

void ToolPanel::showRing(int ring, const Node& target, Vec2 offset) const
{
    hints().showRoundIndication(ring, target.positionIn(board()) + offset);
}

void ToolPanel::letGo()
{
    held_ = false;
    item_->set(State::Busy);
}

Action ToolPanel::flyHome(Callback arrived) const
{
    // The callback comes before the parking, so the item can reappear while the tool still covers
    // its slot.
    return sequence(moveTo(kSlide, setup_.slot), call(std::move(arrived)), placeAt(kParked));
}

void ToolPanel::offerAgain()
{
    item_->show();
    item_->set(State::Available);
}

void ToolPanel::leave(Exit exit)
{
    // Clears held_ first; otherwise lifting the finger would turn the departing tool back to its
    // slot.
    letGo();
    job_->onLeave();
    if (exit == Exit::Usual)
        playSound(kToolEndSound);
    if (exit != Exit::Silent)
        appritiation();
    if (exit != Exit::Swing)
        task().lockInput(kShortLock);

    tool_->stopActions();
    tool_->run(sequence(exit == Exit::Swing ? moveBy(kSlide, kOffStage, Ease::BackIn)
                                            : moveTo(kSlide, {kOffRight, tool_->y()}),
                        call([this] { finish(); }), placeAt(kParked)));
}

} // namespace ombrevale
