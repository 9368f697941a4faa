#pragma once

#include "hub/checklist_popup.h"
#include "hub/chore_chain.h"
#include "hub/task_road.h"

namespace ombrevale {

/// The hub: the living room, over which every task is pushed. It holds the parts together and shares the finger out
/// among them: a press goes to the current chore, a tap to the task road, and any other drag scrolls the room.
class LeavingRoomClean : public Layer {
public:
    [[nodiscard]] static ScenePtr createScene() { return sceneOf<LeavingRoomClean>(); }

    LeavingRoomClean();

    // For the decoration panel.

    void DecorationItemChange(int category, int item);
    /// Scrolls to what this thumb of the panel's strip stands for.
    void MoveLayer(int mainThumb);
    /// The panel has a checklist button of its own.
    void showCheckListThumb(bool shown) { checkListThumb.setVisible(shown); }
    /// The finger is on the panel's strip, and must not scroll the room.
    bool decoPanelTouch = false;

private:
    /// Brings the new room to the stored progress.
    void setCompleteItm();
    /// Begins the stored stage: a chore or, after the last of them, the choice of tasks.
    void ToolEnter();
    /// Shows what the object's task has achieved, and then the checklist or the reset popup.
    void popupItmChange(int object);
    /// After a fallen thing is put back, which may have been the last job.
    void checkAllToolComplete();
    void offerReset();
    void openPanel(int category, bool mainPanelMode);
    void pressCheckListThumb();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    Room& room;
    Node& inputLock;
    Sprite& checkListThumb;
    ChoreChain chores;
    TaskRoad taskRoad;
    std::vector<PicturePtr> keptLoaded = CheckListPopup::openingPictures();

    /// Whether a drag scrolls the room: not while something is carried, nor between a change of stage and the next
    /// release that is not locked out.
    bool dragLocked = true;
    /// Empty once the touch has strayed too far to end as a tap.
    std::optional<Vec2> touchStart;
    bool resetOffered = false;
};

} // namespace ombrevale
