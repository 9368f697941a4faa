// The budget: drawing a scene costs at most 1.1 times a bare SDL2 loop over the same quads. It needs a display.

#include "busy_scene.h"
#include "median.h"

#include "engine/clock.h"
#include "host/file_assets.h"
#include "host/gpu_painter.h"
#include "host/program.h"
#include "host/sdl_renderer.h"
#include "library/entry.h"
#include "shell/router.h"
#include "tests/support/fakes.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace ombrevale::bench {
namespace {

// The window, the view and the busy scene's design size all have these measures, so drawBare has
// to flip y but not to scale.
constexpr SDL_Rect kView{0, 0, 768, 1024};

/// The game's renderer, and beside it the plainest way to have SDL draw the same.
class TwoWays : public SdlRenderer {
public:
    // The painter serves the game's way of drawing and the canvas the bare one. The benchmark
    // builds both on the same SDL renderer.
    TwoWays(SDL_Renderer& canvas, Painter& painter)
        : SdlRenderer(painter, OMBREVALE_ASSETS_DIR, printWarning, 0), canvas_(canvas)
    {
        setView(kView);
    }

    // Loads the picture a second time under the id that the base class gave it, so that the
    // texture id in a quad finds the copy for either way.
    TextureId createTexture(std::string_view picture) override
    {
        const TextureId id = SdlRenderer::createTexture(picture);
        bare_[id].reset(IMG_LoadTexture(&canvas_, (std::filesystem::path(OMBREVALE_ASSETS_DIR) / picture).c_str()));
        SDL_SetTextureScaleMode(bare_[id].get(), SDL_ScaleModeLinear);
        return id;
    }

    void drawBare(const DrawList& list)
    {
        // Two triangles that share the diagonal from corner 0 to corner 2.
        constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
        SDL_RenderClear(&canvas_);
        for (const Quad& quad : list.quads()) {
            const auto vertex = [&](int corner, float u, float v) {
                // SDL counts y down from the top and the quads count it up from the bottom: a
                // corner at 1000 lands at 24.
                return SDL_Vertex{{quad.corners[corner].x, kView.h - quad.corners[corner].y},
                                  {quad.color.red, quad.color.green, quad.color.blue, quad.opacity},
                                  {u, v}};
            };
            const auto [left, right, bottom, top] = quad.crop;
            const SDL_Vertex corners[] = {vertex(0, left, bottom), vertex(1, right, bottom), vertex(2, right, top),
                                          vertex(3, left, top)};
            SDL_Texture* texture = bare_[quad.texture].get();
            // The blend mode belongs to the texture, not to the call, so it is set for each quad:
            // the same picture may be added in one and blended in the next.
            SDL_SetTextureBlendMode(texture, quad.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(&canvas_, texture, corners, 4, kTriangles, 6);
        }
    }

    /// How long it takes until the pixels are there, in milliseconds.
    double time(const std::function<void()>& drawing)
    {
        const auto start = std::chrono::steady_clock::now();
        drawing();
        constexpr SDL_Rect kOnePixel{0, 0, 1, 1};
        Uint32 pixel = 0;
        // SDL may only have queued the drawing so far. Reading a pixel back makes it carry out the
        // queue and wait for the result; a single pixel keeps the copying small.
        SDL_RenderReadPixels(&canvas_, &kOnePixel, SDL_PIXELFORMAT_XRGB8888, &pixel, sizeof pixel);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    SDL_Renderer& canvas_;
    std::map<TextureId, Texture> bare_;
};

/// The two take turns frame by frame, so that whatever else the machine does weighs on both.
void DrawAgainstBareSdl(benchmark::State& state, void (*runScene)(Engine&))
{
    // Has to come before SDL_CreateRenderer, which reads the hint.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Handle<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("Ombrevale", 0, 0, kView.w, kView.h, 0));
    // Locals go in reverse order, so the textures in the renderer are freed before the canvas, and
    // the canvas before its window.
    const Canvas canvas(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!canvas)
        return state.SkipWithError(SDL_GetError());

    GpuPainter painter(*canvas);
    TwoWays renderer(*canvas, painter);
    testing::FakeAudio audio;
    testing::FakeStore store;
    FileAssets assets(OMBREVALE_ASSETS_DIR, printWarning);
    testing::FakeHost host;
    Engine engine({renderer, audio, store, assets, host}, 1);
    // The scene is built and run in before the loop, so none of that is timed.
    runScene(engine);
    renderer.loadScene();

    std::vector<double> ours, bare;
    for (auto _ : state) {
        engine.step();
        // One list serves both ways, and making it stays outside both timings.
        const DrawList& list = engine.drawList();
        ours.push_back(renderer.time([&] { renderer.draw(list); }));
        bare.push_back(renderer.time([&] { renderer.drawBare(list); }));
    }
    state.counters["ours_ms"] = median(ours);
    state.counters["bare_ms"] = median(bare);
    // The figure to hold against the budget: 2.2 ms against 2.0 ms gives 1.1. The benchmark's own
    // time covers the step and both drawings together.
    state.counters["ratio"] = median(ours) / median(bare);
}

void busyScene(Engine& engine)
{
    runBusyScene(engine, 400);
}
BENCHMARK_CAPTURE(DrawAgainstBareSdl, busy, busyScene)->Iterations(200)->Unit(benchmark::kMillisecond);

void room(Engine& engine)
{
    if (engine.launch(*ombrevale_start()))
        engine.replaceScene(LoadingScreen::createScene(kHubScene, false));
    // Five seconds of game time to get past the loading screen.
    for (int step = 0; step < 5 * kStepsPerSecond; ++step)
        engine.step();
}
BENCHMARK_CAPTURE(DrawAgainstBareSdl, room, room)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ombrevale::bench
