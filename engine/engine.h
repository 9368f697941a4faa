#pragma once

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/key_values.h"
#include "engine/layer.h"
#include "engine/picture.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ombrevale {

class Application;
class AudioDevice;
class Random;
struct Written;

/// What the host lends the engine. All of it must outlive the engine.
struct Platform {
    Renderer& renderer;
    AudioDevice& audio;
    Store& store;
    Assets& assets;
    Host& host;
};

/// Runs a stack of scenes, of which the top one gets time and input. There is one engine at a time, reached through
/// `engine()`, and everything but `post` belongs to the thread that made it.
///
/// A host makes the engine, launches the application, and then feeds `input()`, calls `step` sixty times a second and
/// hands `drawList()` to its renderer, until `hasEnded()`.
class Engine {
public:
    Engine(Platform platform, std::uint32_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    [[nodiscard]] static bool exists();

    /// From any thread: has the job done at the start of the next step, even a paused one. With no engine it is
    /// dropped.
    static void post(Callback job);

    // For the host.

    [[nodiscard]] bool launch(Application& application);

    /// Posted jobs, then input, then actions, timers and particles, then changes of scene.
    void step();

    /// The running scene as it stands now. Valid until the next call or step.
    [[nodiscard]] const DrawList& drawList();

    [[nodiscard]] Input& input() { return input_; }
    [[nodiscard]] bool hasEnded() const { return ended_; }
    [[nodiscard]] bool paused() const { return paused_; }

    // For the game.

    /// Opens the host's view with the application's attributes, if it is not open yet, and tells its size.
    Size openView(std::string_view title);

    /// The design area is stretched over the whole view, each axis by its own factor.
    void setDesignSize(Size size) { designSize_ = size; }
    [[nodiscard]] Size designSize() const { return designSize_; }

    /// These take effect between steps, in the order asked. A scene that is covered stands still; its touch is
    /// cancelled.
    void pushScene(ScenePtr scene);
    /// With no scene running, this runs the first.
    void replaceScene(ScenePtr scene);
    /// Popping the last scene ends the engine.
    void popScene();

    /// Null before the first scene.
    [[nodiscard]] Scene* runningScene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }

    /// Stops time, cancels the touch and ignores input.
    void pause();
    void resume() { paused_ = false; }

    /// Ends the run: the host leaves its loop and exits with status 0.
    void end() { ended_ = true; }

    /// Saves the running scene as a PNG in the host's writable folder. A later step tells `onDone` whether it was.
    void capture(std::string_view fileName, std::function<void(const Written&)> onDone);

    [[nodiscard]] AudioDevice& audio() const { return platform_.audio; }
    [[nodiscard]] Assets& assets() const { return platform_.assets; }
    [[nodiscard]] Host& host() const { return platform_.host; }
    [[nodiscard]] KeyValues& store() { return store_; }
    [[nodiscard]] PictureCache& pictures() { return pictures_; }
    [[nodiscard]] Random& random() { return *random_; }

    /// For `Node`: the code that removes a node is often that node's own.
    void keepUntilStepEnds(NodePtr node) { removed_.push_back(std::move(node)); }

private:
    struct SceneChange {
        bool pops;
        ScenePtr pushes;
    };

    void runPostedJobs();
    void changeScenes();

    Platform platform_;
    KeyValues store_;
    PictureCache pictures_;
    std::unique_ptr<Random> random_;
    Input input_;
    DrawList drawList_;
    Application* application_ = nullptr;
    Size designSize_;
    std::vector<ScenePtr> scenes_;
    std::vector<SceneChange> sceneChanges_;
    std::vector<Node*> busy_;
    std::vector<NodePtr> removed_;
    bool paused_ = false;
    bool ended_ = false;
};

/// The engine; there must be one.
[[nodiscard]] Engine& engine();

} // namespace ombrevale
