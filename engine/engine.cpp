/*
 * Drives the game step by step: posted jobs, input, then the nodes that are busy. Changes of scene
 * are queued and applied only at fixed points, and removed nodes are kept until the step is over,
 * so code running inside a node cannot destroy what the step is still using. Other threads hand in
 * work through a locked list.
 */
#include "engine/engine.h"

#include "engine/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/renderer.h"

#include <cassert>
#include <mutex>

namespace ombrevale {
namespace {

// Other threads reach only these, and only under the lock.
std::mutex postLock;
std::vector<Callback> postedJobs;
Engine* current = nullptr;

} // namespace

Engine& engine()
{
    assert(current);
    return *current;
}

void writeLog(std::string_view tag, std::string_view line)
{
    if (Engine::exists())
        engine().host().log(tag, line);
}

Engine::Engine(Platform platform, std::uint32_t seed)
    : platform_(platform), store_(platform.store, platform.host), pictures_(platform.assets, platform.renderer),
      random_(std::make_unique<Random>(seed))
{
    const std::scoped_lock lock(postLock);
    assert(!current);
    current = this;
}

Engine::~Engine()
{
    // Nodes may use the engine as they go.
    sceneChanges_.clear();
    scenes_.clear();
    removed_.clear();

    const std::scoped_lock lock(postLock);
    postedJobs.clear();
    current = nullptr;
}

bool Engine::exists()
{
    const std::scoped_lock lock(postLock);
    return current != nullptr;
}

void Engine::post(Callback job)
{
    const std::scoped_lock lock(postLock);
    if (current)
        postedJobs.push_back(std::move(job));
}

bool Engine::launch(Application& application)
{
    application_ = &application;
    const bool launched = application.onLaunch();
    // Puts the first scene in place at once, so that it can be drawn before any step has run.
    changeScenes();
    return launched;
}

Size Engine::openView(std::string_view title)
{
    return host().openView(title, application_ ? application_->surfaceAttributes() : SurfaceAttributes{});
}

void Engine::step()
{
    runPostedJobs();
    if (paused_ || ended_) {
        // Input that arrives while paused is dropped, or it would all be delivered on resuming.
        input_.clear();
        return;
    }
    changeScenes();
    if (Scene* scene = runningScene()) {
        input_.dispatch(*scene);
        // Gathered after input, so a node that a touch has just set going can move in this step.
        // The list holds plain pointers, which is why removed_ may be cleared only after the loop.
        // Nodes that become busy during the loop wait for the next step.
        busy_.clear();
        scene->gatherBusy(busy_);
        for (Node* node : busy_)
            node->step();
    }
    changeScenes();
    removed_.clear();
}

void Engine::runPostedJobs()
{
    std::vector<Callback> jobs;
    {
        // The jobs are taken out under the lock but run without it: a job that posts another would
        // otherwise lock the same mutex twice. The new job waits for the next step.
        const std::scoped_lock lock(postLock);
        jobs.swap(postedJobs);
    }
    for (const Callback& job : jobs)
        job();
}

void Engine::pushScene(ScenePtr scene)
{
    sceneChanges_.push_back({.pops = false, .pushes = std::move(scene)});
}

void Engine::replaceScene(ScenePtr scene)
{
    sceneChanges_.push_back({.pops = true, .pushes = std::move(scene)});
}

void Engine::popScene()
{
    sceneChanges_.push_back({.pops = true});
}

void Engine::changeScenes()
{
    // By index: a cancelled touch may ask for another change.
    for (std::size_t i = 0; i < sceneChanges_.size(); ++i) {
        // Moved out first, because a change added during the cancelled touch may reallocate the
        // vector.
        SceneChange change = std::move(sceneChanges_[i]);
        if (Scene* leaving = runningScene()) {
            // A scene that is merely covered loses its touch as well, not just one that is popped.
            input_.cancelTouchOf(*leaving);
            if (change.pops)
                scenes_.pop_back();
        }
        if (change.pushes)
            scenes_.push_back(std::move(change.pushes));
        // Popping from a stack of one ends the engine, while replacing that scene does not, as the
        // new one is pushed before this test.
        if (scenes_.empty())
            end();
    }
    sceneChanges_.clear();
}

void Engine::pause()
{
    paused_ = true;
    input_.clear();
    if (Scene* scene = runningScene())
        input_.cancelTouchOf(*scene);
}

const DrawList& Engine::drawList()
{
    drawList_.begin(designSize_);
    if (const Scene* scene = runningScene())
        scene->drawTree(drawList_, {});
    drawList_.end();
    return drawList_;
}

void Engine::capture(std::string_view fileName, std::function<void(const Written&)> onDone)
{
    // Going through post brings the answer back to the engine's thread, whichever thread the
    // renderer reports from; if the engine is gone by then, onDone is not called.
    platform_.renderer.capture(
        drawList(), host().writableFolder() / fileName,
        [onDone = std::move(onDone)](const Written& saved) { post(std::bind_front(onDone, saved)); });
}

} // namespace ombrevale
