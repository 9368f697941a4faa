/*
 * Builds a scrolling board with a box for each slot, ticks the done ones, and removes itself
 * through its close button. Slots are laid out in reverse, and openingPictures relies on that
 * order and on the list starting at its top.
 */
#include "hub/checklist_popup.h"

#include "engine/log.h"
#include "engine/scroll_view.h"
#include "hub/objects.h"
#include "shell/controls.h"
#include "shell/game_handler.h"
#include "shell/screen.h"

#include <fmt/core.h>

namespace ombrevale {
namespace {

constexpr float kListHeight = 2100;
constexpr float kWindowHeight = 600;
constexpr int kRowsInView = 10;
constexpr std::string_view kBoard = "CheckListBoard.png";

std::string labelPicture(int slot)
{
    return fmt::format("LVR_CheckListBoard_Item_{}.png", slot);
}

/// Two columns, read from the top left.
Vec2 BoxPos(int place)
{
    // Places share a line in pairs: 0 and 1 are at y 2020, 2 and 3 at 1890.
    const int line = place / 2;
    return {place % 2 == 0 ? 300.f : 585.f, 2020 - 130 * static_cast<float>(line)};
}

void addRows(Node& list)
{
    float tickDelay = 0;
    for (int slot = 0; slot < GameHandler::kDoneSlots; ++slot) {
        logLine("BoxPos {} = {}, {}", slot, BoxPos(slot).x, BoxPos(slot).y);
        // The last done slot heads the list, so that the chores come before the tasks.
        Sprite& box = createSprite(list, "CheckListBoard_TickBox.png", BoxPos(GameHandler::kDoneSlots - 1 - slot));
        Sprite& label = createSprite(box, labelPicture(slot), box.centre() - Vec2{150, 0});
        if (!isSlotDone(slot))
            continue;
        label.setColor({100, 100, 100});
        // Only done slots add to the delay, so three ticks wait 0.05, 0.1 and 0.15 whatever gaps
        // lie between them. Slot 0 has the last place, so they appear from the bottom up.
        tickDelay += 0.05f;
        createSprite(box, "CheckListBoard_TickMark.png", box.centre(), 0, 0, 0)
            .run(sequence(delay(tickDelay), scaleTo(0.2f, 1, Ease::BackOut)));
    }
}

} // namespace

CheckListPopup::CheckListPopup()
{
    addDimLayer(*this, 0).run(fadeTo(0.5f, 200));
    Sprite& board = createSprite(*this, kBoard, designCentre());
    closeButton = &createSprite(*this, "setting_Close.png", {684.03f, 845.15f}, 50);

    const float width = board.size().width;
    ScrollView& list = board.add<ScrollView>(Size{width, kWindowHeight}, Size{width, kListHeight});
    list.setPosition({10, 85});
    // 600 - 2100 = -1500 moves the content down, so that its top part, y 1500 to 2100, is what
    // shows first.
    list.setOffset({0, kWindowHeight - kListHeight});
    addRows(list.content());

    registerTouch(Touches::Swallow);
}

std::vector<PicturePtr> CheckListPopup::openingPictures()
{
    std::vector<PicturePtr> pictures{engine().pictures().get(kBoard)};
    // The lines from y 2020 to 1500 start in view, five of two boxes each, and the reversed order
    // gives them to the last ten slots.
    for (int slot = GameHandler::kDoneSlots - kRowsInView; slot < GameHandler::kDoneSlots; ++slot)
        pictures.push_back(engine().pictures().get(labelPicture(slot)));
    return pictures;
}

bool CheckListPopup::onTouchBegan(const Touch& touch)
{
    pressButton(touch, *closeButton, [this] { removeFromParent(); });
    return true;
}

Sprite& addCheckListThumb(Node& parent, float lift, int z)
{
    return createSprite(parent, "CheckListBoardThumb.png", byShape(Vec2{718, 974}, Vec2{974, 718}) + Vec2{0, lift}, z);
}

} // namespace ombrevale
