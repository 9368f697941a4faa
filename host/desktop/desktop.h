#pragma once

#include "engine/audio_device.h"
#include "host/desktop/controls.h"
#include "host/file_assets.h"
#include "host/sqlite_store.h"

namespace ombrevale {

/// The game on a desktop: the real parts, the engine on top of them, and the loop that drives it. The loop sleeps
/// whenever no step is due, so it is never busy, with vsync or without.
class Desktop {
public:
    /// Throws a `std::runtime_error` if the game cannot start.
    explicit Desktop(const Options& options);

    /// Until the game ends.
    void run();

private:
    void handleEvents();
    void sleepWhileMinimised();
    void step();
    void drawFrame();

    std::filesystem::path assetFolder_;
    FileAssets assets_;
    SqliteStore store_;
    Window window_;
    SdlRenderer renderer_;
    std::unique_ptr<AudioDevice> audio_;
    DesktopHost host_;
    Engine engine_;
    Application& application_;
    Controls controls_;
    bool sceneIsNew_ = true;
};

} // namespace ombrevale
