#pragma once

#include "shell/indication.h"
#include "shell/sounds.h"
#include "shell/state.h"

namespace ombrevale {

class TaskScene;

/// How long a tool, a part or a prop takes to slide in, out or home.
inline constexpr float kSlide = 0.5f;
/// How long presses are ignored after something was let go of or a tool has finished.
inline constexpr float kShortLock = 0.6f;
/// How far to the side things wait, and leave to.
inline constexpr Vec2 kOffStage{1000, 0};

/// Calls a mechanism's call-back if the task has given one.
template <class... Arguments>
void notify(const std::function<void(Arguments...)>& callback, Arguments... arguments)
{
    if (callback)
        callback(arguments...);
}

/// One step of a task. The stages of a task begin one after another, and only the current one gets the finger.
class Stage {
public:
    virtual ~Stage() = default;

    /// Called once, while the task is built. The stage's sprites go on `board`, and the finger is given in its space.
    void attach(TaskScene& task, Node& board, Callback onFinished);

    virtual void begin() = 0;

    /// Presses are held back while the task's input is locked. Moves and releases never are, and may come from a touch
    /// that began before the stage did.
    virtual void onPress(Vec2 /*finger*/) {}
    virtual void onMove(Vec2 /*finger*/) {}
    virtual void onRelease() {}

    /// Hands over to the next stage.
    void finish() const { onFinished_(); }

    [[nodiscard]] TaskScene& task() const { return *task_; }
    [[nodiscard]] Node& board() const { return *board_; }
    [[nodiscard]] IndicationClass& hints() const;

protected:
    /// Makes the stage's own sprites.
    virtual void build() {}

private:
    TaskScene* task_ = nullptr;
    Node* board_ = nullptr;
    Callback onFinished_;
};

using StagePtr = std::unique_ptr<Stage>;

/// A stage that only plays something: it is given the call-back that ends it.
using Script = std::function<void(Callback done)>;
[[nodiscard]] StagePtr scripted(Script script);

/// A stage that waits for a tap on the sprite, with the tapping hand at `hand`, and then plays the script.
[[nodiscard]] StagePtr tapOn(const Node& sprite, Vec2 hand, Script script);

/// Offers all the stages at once, and ends with the last of them.
[[nodiscard]] StagePtr inAnyOrder(std::vector<StagePtr> stages);

} // namespace ombrevale
