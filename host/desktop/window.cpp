/*
 * Opens a hidden window that fits the desktop, and settles on one of two painters: one over an
 * accelerated SDL renderer, or one that draws into a bitmap. A frame goes from `beginFrame`, which
 * sizes that bitmap, through the painter to `present`, which copies it to the window or shows the
 * renderer's picture. `letterbox` serves the opening size, the view and the mouse alike, so they
 * agree.
 */
#include "host/desktop/window.h"

#include "host/bitmap.h"
#include "host/desktop/muted_stderr.h"
#include "host/regular_file.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

namespace ombrevale {
namespace {

/// Left free of the desktop's height for the title bar, whose own is not known before the window shows.
constexpr int kTitleBarRoom = 64;
constexpr int kSmallestSide = 240;

// Runs before the constructor's body, so the hints are in place when the video starts; SDL looks
// at the one on the screensaver only then.
Subsystem startVideo()
{
    SDL_SetHint(SDL_HINT_APP_NAME, "Ombrevale");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return Subsystem(SDL_INIT_VIDEO);
}

/// With no display SDL falls back on one that nobody can see. That will do only if it was asked for.
bool isImaginaryDisplay()
{
    // This is null while no video runs, which a `string_view` cannot take, so the constructor
    // checks `running()` first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Canvas acceleratedCanvas(SDL_Window& window)
{
    const MutedStderr muted;
    Canvas canvas(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    SDL_RendererInfo info{};
    // A renderer that cannot describe itself, or draws in software after all, is dropped; the
    // empty canvas then makes `painter` return ours.
    if (canvas && (SDL_GetRendererInfo(canvas.get(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)))
        canvas.reset();
    return canvas;
}

} // namespace

SDL_Rect letterbox(Size shape, int width, int height)
{
    // The tighter side decides. A 4 by 3 shape in 1920 by 1080 has scales of 480 and 360; 360
    // makes it 1440 by 1080, with bars of 240 at the left and right. No side falls below 1, so
    // `inView` can divide by it.
    const float scale = std::min(static_cast<float>(width) / shape.width, static_cast<float>(height) / shape.height);
    const auto side = [scale](float length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return {(width - side(shape.width)) / 2, (height - side(shape.height)) / 2, side(shape.width), side(shape.height)};
}

Window::Window(Size shape, bool fullscreen) : video_(startVideo()), shape_(shape)
{
    SDL_Rect desktop;
    if (!video_.running() || isImaginaryDisplay() || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        throw std::runtime_error("there is no display to open a window on");

    const SDL_Rect size = letterbox(shape, desktop.w, desktop.h - kTitleBarRoom);
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, flags));
    if (!window_)
        throw std::runtime_error(fmt::format("the window cannot be opened: {}", SDL_GetError()));

    canvas_ = acceleratedCanvas(*window_);
    if (canvas_)
        gpuPainter_.emplace(*canvas_);
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
    // Or an input method would swallow Escape, and a tablet would raise its keyboard.
    SDL_StopTextInput();
}

void Window::setIcon(const std::filesystem::path& picture)
{
    if (const Surface icon{isRegularFile(picture) ? IMG_Load(picture.c_str()) : nullptr})
        SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::show(std::string_view title)
{
    SDL_SetWindowTitle(window_.get(), std::string(title).c_str());
    SDL_ShowWindow(window_.get());
}

bool Window::minimised() const
{
    // A window not yet shown counts too, so this holds before `show`.
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Painter& Window::painter()
{
    if (gpuPainter_)
        return *gpuPainter_;
    return softwarePainter_;
}

SDL_Rect Window::beginFrame()
{
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    // Only the software painter needs a bitmap of its own. A new size replaces it, so the painter
    // must be handed the new one at once.
    if (!canvas_ && (!softwareScreen_ || softwareScreen_->w != width || softwareScreen_->h != height)) {
        softwareScreen_ = blankBitmap(width, height, Alpha::None);
        softwarePainter_.setScreen(*softwareScreen_);
    }
    return letterbox(shape_, width, height);
}

void Window::present()
{
    if (canvas_)
        return SDL_RenderPresent(canvas_.get());
    // Fetched anew for each frame, because a change of the window's size makes SDL's earlier
    // surface invalid.
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen)
        throw std::runtime_error(fmt::format("the window cannot be drawn in: {}", SDL_GetError()));
    SDL_BlitSurface(softwareScreen_.get(), nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(window_.get());
}

Vec2 Window::inView(int x, int y) const
{
    // The mouse speaks in the window's own units, which on a HiDPI display are not pixels.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const SDL_Rect view = letterbox(shape_, width, height);
    // The half aims at the middle of a unit: in a view 800 wide, its first column gives 0.5 / 800,
    // not 0. The height is turned over because SDL counts y downwards.
    return {(static_cast<float>(x - view.x) + 0.5f) / static_cast<float>(view.w),
            1 - (static_cast<float>(y - view.y) + 0.5f) / static_cast<float>(view.h)};
}

} // namespace ombrevale
