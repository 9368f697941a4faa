/*
 * Routes mouse, keyboard and window events either to the open dialog or to the engine's input.
 * Which one is decided anew at each event, so a dialog that opens during a press receives the
 * release. Points come as fractions of the view; the dialog takes them as they are, and the engine
 * gets them scaled to its design area.
 */
#include "host/desktop/controls.h"

#include "library/entry.h"

namespace ombrevale {

void Controls::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            press(window_.inView(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Moves go to the engine even while a dialog shows; the dialog is told only of presses,
        // releases and cancels.
        engine_.input().touchMove(inDesignArea(window_.inView(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            release(window_.inView(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
        // Holding the key down counts as one press.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            back();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            cancel();
        break;
    case SDL_QUIT: // The window's close button, SIGINT or SIGTERM.
        // Goes past the dialog, unlike Escape.
        callBackOnKeyBack();
        break;
    }
}

// Without a dialog, a press outside the view starts no touch.
void Controls::press(Vec2 point)
{
    if (Dialog* dialog = host_.dialog())
        dialog->touchDown(point);
    else if (Rect{0, 0, 1, 1}.contains(point))
        engine_.input().touchDown(inDesignArea(point));
}

void Controls::release(Vec2 point)
{
    if (Dialog* dialog = host_.dialog())
        dialog->touchUp(point);
    else
        engine_.input().touchUp();
}

void Controls::cancel()
{
    if (Dialog* dialog = host_.dialog())
        dialog->touchCancel();
    else
        engine_.input().touchCancel();
}

void Controls::back()
{
    if (Dialog* dialog = host_.dialog())
        dialog->backKey();
    else
        engine_.input().backKey();
}

Vec2 Controls::inDesignArea(Vec2 point) const
{
    // In an area 640 wide, an x of 0.5 becomes 320, and 1.2 is held at 640.
    const Size area = engine_.designSize();
    return {std::clamp(point.x, 0.0f, 1.0f) * area.width, std::clamp(point.y, 0.0f, 1.0f) * area.height};
}

} // namespace ombrevale
