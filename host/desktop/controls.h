#pragma once

#include "engine/engine.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/window.h"

namespace ombrevale {

/// Turns SDL's events into the one finger and the back key, for the dialog if one shows and otherwise for the game. A
/// real finger needs nothing of its own: SDL reports the first one as the left mouse button.
class Controls {
public:
    Controls(const Window& window, DesktopHost& host, Engine& engine) : window_(window), host_(host), engine_(engine) {}

    void handle(const SDL_Event& event);

private:
    void press(Vec2 point);
    void release(Vec2 point);
    void cancel();
    void back();

    /// A finger that has left the view stays at its edge, as it would on a phone.
    [[nodiscard]] Vec2 inDesignArea(Vec2 point) const;

    const Window& window_;
    DesktopHost& host_;
    Engine& engine_;
};

} // namespace ombrevale
