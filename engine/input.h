#pragma once

#include "engine/layer.h"

#include <vector>

namespace ombrevale {

/// Collects what the host reports of the one finger and the back key, and hands it to the running scene at the start of
/// each step. Points are in the design area.
///
/// A step sees at most one move, at the latest position: rubbing counts moves, and would otherwise depend on the mouse.
/// Presses and releases are never merged away.
class Input {
public:
    /// A press while the finger is already down is ignored, and so are moves and releases while it is up.
    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp();
    void touchCancel();
    void backKey();

    // For the engine.

    void dispatch(Scene& scene);
    /// Ends the scene's touch at once. The rest of that touch reaches nobody.
    void cancelTouchOf(Scene& scene);
    /// Forgets what has not been dispatched.
    void clear();

private:
    enum class Kind { Down, Move, Up, Cancel, Back };
    struct Event {
        Kind kind;
        Vec2 point;
    };

    void release(Kind kind);
    void deliver(Scene& scene, const Event& event);
    void gatherListeners(Node& node);

    std::vector<Event> queue_;
    std::vector<Layer*> listeners_; ///< Front to back. Removed nodes outlive the step, so none of these dangles.
    bool fingerDown_ = false;
    Touch touch_;
};

} // namespace ombrevale
