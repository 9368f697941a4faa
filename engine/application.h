#pragma once

#include "engine/host.h"

namespace ombrevale {

/// The game, as the host sees it: something to launch, and to tell when the player looks away and comes back.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the launch.
    [[nodiscard]] virtual SurfaceAttributes surfaceAttributes() const = 0;

    /// Opens the view, sets the design area and runs the first scene.
    [[nodiscard]] virtual bool onLaunch() = 0;

    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace ombrevale
