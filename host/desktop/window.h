#pragma once

#include "host/desktop/subsystem.h"
#include "host/gpu_painter.h"
#include "host/software_painter.h"

#include <filesystem>
#include <optional>

namespace ombrevale {

/// The largest rectangle of that shape in the middle of a space.
[[nodiscard]] SDL_Rect letterbox(Size shape, int width, int height);

/// The game's window, and the painter that draws in it: the graphics card's, or ours where there is none. The view
/// keeps its shape whatever the window's, between black bars.
class Window {
public:
    /// As large as fits the desktop, and hidden for now. Throws a `std::runtime_error` if there is no display.
    Window(Size shape, bool fullscreen);

    void setIcon(const std::filesystem::path& picture);
    void show(std::string_view title);
    [[nodiscard]] bool minimised() const;

    [[nodiscard]] Painter& painter();

    /// Makes the painter ready for the window's present size, and tells the view in pixels.
    [[nodiscard]] SDL_Rect beginFrame();
    /// Waits for the display's next refresh, where the driver can.
    void present();

    /// A mouse position as fractions of the view, from its bottom left corner. In the bars they are not within 0 to 1.
    [[nodiscard]] Vec2 inView(int x, int y) const;

private:
    Subsystem video_;
    Size shape_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Canvas canvas_;
    std::optional<GpuPainter> gpuPainter_;
    SoftwarePainter softwarePainter_;
    Surface softwareScreen_;
};

} // namespace ombrevale
