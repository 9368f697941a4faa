/*
 * Offers a rate button and a later button, both of which close the popup. The global flag is
 * raised on construction and lowered in the callback given to closePopup.
 */
#include "shell/rate_popup.h"

#include "shell/bridge.h"
#include "shell/controls.h"
#include "shell/globals.h"

namespace ombrevale {

RatePopup::RatePopup()
    : SlidingPopup("PopupRate.png"), rateButton(slideIn("PopupRateUs.png", {266.24f, 463.29f})),
      laterButton(slideIn("PopupRateLater.png", {500, 463.29f}))
{
    isRateUsPopupOpn = true;
    registerTouch(Touches::Swallow);
}

bool RatePopup::onTouchBegan(const Touch& touch)
{
    const auto close = [this] { closePopup([] { isRateUsPopupOpn = false; }); };
    // The board is the lock for both buttons, so one press disables the other. The host is called
    // at once, but closing waits for the dip.
    if (pressButton(touch, rateButton, board, close))
        BridgeClass::rateUs();
    else
        pressButton(touch, laterButton, board, close);
    return true;
}

} // namespace ombrevale
