/*
 * Sets up just enough of the game to show one dialog: assets, window, renderer and host, without
 * engine or sound. A small loop of its own feeds that dialog until it is closed. If an exception
 * stops this, SDL's message box shows the same reason.
 */
#include "host/desktop/refusal.h"

#include "host/desktop/desktop_host.h"
#include "host/desktop/window.h"
#include "host/file_assets.h"
#include "host/program.h"

#include <cctype>
#include <cstdlib>
#include <thread>

namespace ombrevale {
namespace {

constexpr std::string_view kTitle = "Ombrevale";
// Whole milliseconds, so 16. It is slept after the work of each round, which keeps the loop below
// 63 rounds a second.
constexpr std::chrono::milliseconds kStep{1000 / 60};

std::string capitalised(std::string_view reason)
{
    std::string text(reason);
    // `front` needs a text that is not empty, and `toupper` a value that is not negative, hence
    // the cast to unsigned.
    if (!text.empty())
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

/// Until the dialog is closed, or the window.
void showInTheGamesDialog(const Options& options, const std::filesystem::path& assetFolder, std::string_view reason)
{
    // The order matters: the host refers to the assets and the renderer, and the renderer paints
    // through the window, so each must outlive those declared after it.
    FileAssets assets(assetFolder, printWarning);
    Window window(options.surface, options.fullscreen);
    SdlRenderer renderer(window.painter(), assetFolder, printWarning, 0);
    // Its reason is on stderr already.
    DesktopHost host(options, assets, renderer, std::bind_front(&Window::show, &window), {});
    // Called to show the window; the size it returns is the surface from the options.
    static_cast<void>(host.openView(kTitle, {}));
    host.showMessageBox("Oh dear!", capitalised(reason));

    // An empty scene, for the dialog to be drawn over.
    DrawList nothing;
    nothing.begin(options.surface);
    nothing.end();
    // Asked for anew each round, as a closed dialog is destroyed in this call. Nothing else is
    // queued then, so null ends the loop.
    while (Dialog* dialog = host.dialog()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            switch (event.type) {
            case SDL_QUIT:
                return;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    dialog->touchDown(window.inView(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    dialog->touchUp(window.inView(event.button.x, event.button.y));
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE)
                    dialog->backKey();
                break;
            }
        }
        dialog->step();
        renderer.setView(window.beginFrame());
        renderer.draw(nothing);
        renderer.drawOver(dialog->drawList());
        window.present();
        std::this_thread::sleep_for(kStep);
    }
}

} // namespace

void showRefusal(const Options& options, std::string_view reason)
{
    // Where there is no display, SDL would try programs that complain of it on stderr.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return;
    try {
        // The assets are looked for inside the `try`, so failing to find them leads to the message
        // box too.
        showInTheGamesDialog(options, findAssets(), reason);
    } catch (const std::exception&) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(kTitle).c_str(), capitalised(reason).c_str(),
                                 nullptr);
    }
}

} // namespace ombrevale
