#pragma once

#include "engine/application.h"
#include "shell/router.h"

namespace ombrevale {

/// Starts the game, and silences it while it is in the background.
class GameApplication : public Application {
public:
    explicit GameApplication(SceneTable scenes) { setSceneTable(scenes); }
    ~GameApplication() override;

    [[nodiscard]] SurfaceAttributes surfaceAttributes() const override;
    [[nodiscard]] bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

} // namespace ombrevale
