/*
 * Builds the living room from the stored progress and decides who gets each touch. The chore chain
 * reports each finished stage to ToolEnter, which begins the next, or shows the buttons for the
 * tasks once the chores are over. The task road reports back through its callbacks, which redraw
 * what was repaired and open the popups. These paths share resetOffered, dragLocked and
 * touchStart, so a change to one of them affects the others.
 */
#include "hub/hub_scene.h"

#include "engine/log.h"
#include "hub/decoration_panel.h"
#include "hub/fallen_things.h"
#include "hub/reset_popup.h"
#include "hub/restore.h"
#include "shell/controls.h"
#include "shell/globals.h"
#include "shell/screen.h"
#include "shell/setting_panel.h"
#include "shell/sounds.h"

namespace ombrevale {
namespace {

constexpr int kCheckListThumbZ = 50;
constexpr int kPopupZ = 100;
constexpr int kTopZ = 1000;

/// A tap ends within the first of these of where it began, and never strays beyond the second.
constexpr float kTapReach = 15;
constexpr float kTapStray = 20;

/// It waits below the screen and takes no touch: the room is scrolled by swiping.
void addSlider(Node& hub)
{
    constexpr int kSliderZ = 100;
    Sprite& sliderBar = createSprite(hub, "LVR_Slider.png", centred(-910), kSliderZ);
    createSprite(sliderBar, "LVR_Slider_Button.png", sliderBar.centre(), kSliderZ);
}

} // namespace

LeavingRoomClean::LeavingRoomClean()
    : room(add<Room>()), inputLock(add<Node>()),
      checkListThumb(addCheckListThumb(*this, phonePosChange, kCheckListThumbZ)),
      chores({*this, room, inputLock}, [this] { ToolEnter(); }),
      taskRoad({*this, room, inputLock}, {.showResult = [this](int object) { popupItmChange(object); },
                                          .decorate = [this](int category) { openPanel(category, false); },
                                          .thingPutBack = [this] { checkAllToolComplete(); }})
{
    applyPhoneSqueeze(*this);
    add(std::make_shared<SettingPanel>(), kTopZ);
    addSlider(*this);
    setCompleteItm();
    after(kInputOpensAfter, [this] { registerTouch(); });
}

void LeavingRoomClean::setCompleteItm()
{
    settleSharedTasks();
    restoreProgress(room);
    if (GameHandler::get().isAllToolDone())
        offerReset();
    ToolEnter();
}

void LeavingRoomClean::ToolEnter()
{
    dragLocked = false;
    if (chores.beginStage())
        return;
    room.scrollTo(Room::kMiddle);
    room.showButtons();
    checkAllToolComplete(); // With a damaged store, a chore can be the last job.
}

void LeavingRoomClean::popupItmChange(int object)
{
    const RoomObject& repaired = kObjects[object];
    logLine("Which Item Done ={} , {}", object, *repaired.task);
    touchStart.reset(); // A finger that is already down must not open anything behind the popups.
    // The two stools are repaired as one.
    for (int i = 0; i < kObjectCount; ++i) {
        // Another piece with the same task but a different instance is left as it is.
        if (kObjects[i].task == repaired.task && kObjects[i].instance == repaired.instance) {
            sparkleAt(*room.roomObjects[i]);
            room.showRepaired(i);
        }
    }
    // Repairing the centre table, for example, offers the lamp that fell from it, unless that
    // stands again already.
    for (const FallenThing& thing : kFallenThings)
        if (thing.furnitureTask == repaired.task && !thing.isPutBack())
            room.offer(*room.roomObjects[thing.object], thing.ring);

    if (GameHandler::get().isAllToolDone())
        offerReset();
    else
        add(std::make_shared<CheckListPopup>(), kTopZ);
}

void LeavingRoomClean::checkAllToolComplete()
{
    // The flag keeps this check from adding a second reset popup, since setCompleteItm may have
    // offered one just before ToolEnter comes here.
    if (resetOffered || !GameHandler::get().isAllToolDone())
        return;
    restoreProgress(room);
    offerReset();
}

void LeavingRoomClean::offerReset()
{
    resetOffered = true;
    room.removeButtons();
    add(std::make_shared<ResetPopup>([this] { openPanel(decorations().front().category, true); }), kPopupZ);
}

void LeavingRoomClean::openPanel(int category, bool mainPanelMode)
{
    add(std::make_shared<DecorationPanelClass>(*this, category, mainPanelMode), kPopupZ);
}

void LeavingRoomClean::DecorationItemChange(int category, int item)
{
    dress(room, category, item);
}

void LeavingRoomClean::MoveLayer(int mainThumb)
{
    room.scrollTo(decorations()[mainThumb].view);
}

void LeavingRoomClean::pressCheckListThumb()
{
    TapButton();
    // The lock is an action running on an empty node. Its one second outlasts the 0.4 seconds of
    // the button's sequence, so no press reaches the room before the popup is there.
    inputLock.run(delay(1));
    const auto open = [this] {
        logLine("abcd = CheckList Open Leaving Room");
        touchStart.reset();
        add(std::make_shared<CheckListPopup>(), kPopupZ);
    };
    checkListThumb.run(sequence(scaleTo(0.2f, 0.8f), scaleTo(0.2f, 1), call(open)));
}

bool LeavingRoomClean::onTouchBegan(const Touch& touch)
{
    // Stored even while input is locked, so such a press can still end as a tap if the lock is
    // over by then.
    touchStart = fromScene(touch.location);
    if (inputLock.runsAction())
        return true;
    if (checkListThumb.visible() && touches(touch, checkListThumb)) {
        // The release of this touch must not also open a task behind the button.
        touchStart.reset();
        pressCheckListThumb();
    } else {
        chores.onPress(touch);
        if (chores.holds())
            dragLocked = false;
    }
    return true;
}

void LeavingRoomClean::onTouchMoved(const Touch& touch)
{
    const Vec2 point = fromScene(touch.location);
    if (chores.holds())
        chores.onMove(touch);
    else if (dragLocked && !decoPanelTouch)
        room.scrollBy(point.x - fromScene(touch.previous).x);

    // A finger that wanders 25 away and returns to its start is no tap, although its end alone
    // would pass.
    if (touchStart && distance(*touchStart, point) > kTapStray)
        touchStart.reset();
}

void LeavingRoomClean::onTouchEnded(const Touch& touch)
{
    // What is held is let go even while input is locked.
    if (inputLock.runsAction() && !chores.holds())
        return;
    playSFX(""); // Ends the sound of rubbing.
    // Set before the chore hears of the release: if that ends the stage, ToolEnter turns it off
    // again, and this line must not undo that.
    dragLocked = true;
    if (chores.holds())
        chores.onRelease();
    else if (touchStart && distance(*touchStart, fromScene(touch.location)) < kTapReach)
        taskRoad.onTap(touch);
}

} // namespace ombrevale
