/*
 * Offers two ways on from a finished room: clearing the stored progress and starting over through
 * the loading video, or sliding the popup out and calling back.
 */
#include "hub/reset_popup.h"

#include "shell/controls.h"
#include "shell/game_handler.h"
#include "shell/router.h"
#include "shell/screen.h"

namespace ombrevale {

ResetPopup::ResetPopup(Callback onClosed)
    : SlidingPopup("ResetPopup.png"),
      closeButton(place(*this, {"setting_Close.png", {586.75f, 760.71f}, {.opacity = 0}})),
      resetButton(slideIn("ResetBtn.png", centred(463.29f))), closed(std::move(onClosed))
{
    closeButton.run(fadeIn(1.2f));
    // No tap is answered before this, and from then on touches are swallowed here.
    after(kInputOpensAfter, [this] { registerTouch(Touches::Swallow); });
}

bool ResetPopup::onTouchBegan(const Touch& touch)
{
    const auto startAgain = [] { engine().replaceScene(LoadingVideo::createScene(LoadingVideo::kToHub, true)); };
    if (pressButton(touch, resetButton, board, startAgain))
        GameHandler::get().ResetAllValue();
    else
        pressButton(touch, closeButton, board, [this] { closePopup(closed); });
    return true;
}

} // namespace ombrevale
