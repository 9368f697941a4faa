#pragma once

#include "engine/audio_device.h"
#include "host/desktop/controls.h"
#include "host/file_assets.h"
#include "host/sqlite_store.h"

namespace ombrevale {

/// Sets what belongs to the whole process. To be called before a `Desktop` is made.
void prepareProcess();

/// The game on a desktop: the real parts, the engine on top of them, and the loop that drives it. The loop sleeps
/// whenever no step is due, so it is never busy, with vsync or without.
class Desktop {
public:
    /// Throws a `std::runtime_error` if the game cannot start.
    Desktop(const Options& options, std::uint32_t seed);

    /// Until the game ends.
    void run();

    // The parts of the loop, for a program that keeps its own time.

    void handleEvents();
    /// Of the dialog if one shows, and otherwise of the game.
    void step();
    /// Tells whether it was a scene's first frame, which waits for the scene's pictures.
    bool drawFrame();

private:
    void sleepWhileMinimised();
    void logFrame(bool firstOfScene, std::chrono::nanoseconds took);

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
    int framesCounted_ = 0;
    std::chrono::steady_clock::time_point countingSince_ = std::chrono::steady_clock::now();
};

} // namespace ombrevale
