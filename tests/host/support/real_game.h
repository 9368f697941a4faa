#pragma once

#include "engine/geometry.h"
#include "host/bitmap.h"
#include "tests/host/support/process.h"

namespace ombrevale::testing {

inline const std::string kGameProgram = OMBREVALE_PREFIX "/bin/ombrevale";
inline const std::string kReplayProgram = OMBREVALE_PREFIX "/bin/ombrevale-replay";

/// An X server of one's own, on whose screen the game's window opens at 768 by 1024. It has no window manager.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::string setting() const { return "DISPLAY=" + name_; }

    /// Runs xdotool, which must succeed, and gives what it printed.
    std::string xdotool(Words arguments) const;

    /// That part of the screen, as an opaque bitmap.
    [[nodiscard]] Surface photograph(const SDL_Rect& part) const;

private:
    ScratchFolder folder_;
    Process server_;
    std::string name_;
};

/// The real program in a real window, with its log on and a sound device that nobody hears. Points are in the design
/// area, which is the root layer's space unless a `--size` squeezes that.
class RealGame : public Process {
public:
    /// Returns when the first frame has been drawn.
    RealGame(const VirtualDisplay& display, const std::filesystem::path& dataFolder, Words options = {},
             Words settings = {}, const std::filesystem::path& program = kGameProgram);

    /// Waits until the log holds the text, further on than what was last waited for. The host logs "scene: CLASS" after
    /// a scene's first frame, "dialog: TITLE", and "window: minimised" or "window: restored".
    void waitForLog(std::string_view text);
    /// Does something again and again until then: for input that the game is not ready for at once.
    void repeatUntilLog(const std::function<void()>& action, std::string_view text);

    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release();
    void click(Vec2 point);
    void escape();

    void resize(int width, int height);
    void minimise();
    void restore();

    /// The whole window, bars and all.
    [[nodiscard]] Surface photograph() const;

private:
    [[nodiscard]] bool hasLogged(std::string_view text);
    [[nodiscard]] SDL_Rect windowPlace() const;

    const VirtualDisplay& display_;
    Size shape_{768, 1024};
    std::string window_;
    std::size_t logRead_ = 0;
};

/// The window of the message box that the program has opened and waits on, before any game. Escape closes it.
[[nodiscard]] std::string waitForMessageBox(const VirtualDisplay& display, Process& program);

/// Here y runs downwards.
[[nodiscard]] Color colorAt(const SDL_Surface& bitmap, int x, int y);

/// The share of pixels, from 0 to 1, in which two bitmaps of one size plainly differ.
[[nodiscard]] double difference(const SDL_Surface& a, const SDL_Surface& b);

} // namespace ombrevale::testing
