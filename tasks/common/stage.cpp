/*
 * Provides the ready-made stages: one that plays a script, one that waits for a tap first, and one
 * that runs several side by side. Each reports its end through the call-back given to `attach`,
 * which must therefore come before `begin`.
 */
#include "tasks/common/stage.h"

#include "tasks/common/task_scene.h"

#include <utility>

namespace ombrevale {
namespace {

class Scripted : public Stage {
public:
    explicit Scripted(Script script) : script_(std::move(script)) {}

    void begin() override
    {
        script_([this] { finish(); });
    }

private:
    Script script_;
};

class Tap : public Scripted {
public:
    Tap(const Node& sprite, Vec2 hand, Script script) : Scripted(std::move(script)), sprite_(sprite), hand_(hand) {}

    void begin() override { hints().showClickHandInd(hand_); }

    void onPress(Vec2 finger) override
    {
        // The finger comes in board space but the box is in the space of the sprite's parent, so
        // it is converted by way of the scene. `tapped_` is set only when the press is inside, so
        // a miss does not use up the tap, while a second hit is ignored.
        if (!sprite_.box().contains(sprite_.parent()->fromScene(board().toScene(finger))) ||
            std::exchange(tapped_, true))
            return;
        TapItem();
        hints().hideClickIndication();
        Scripted::begin();
    }

private:
    const Node& sprite_;
    Vec2 hand_;
    bool tapped_ = false;
};

class AnyOrder : public Stage {
public:
    // `left_` reads the member, not the emptied parameter, so `stages_` must stay declared before
    // it.
    explicit AnyOrder(std::vector<StagePtr> stages) : stages_(std::move(stages)), left_(stages_.size()) {}

    void begin() override { tellAll(&Stage::begin); }
    void onPress(Vec2 finger) override { tellAll(&Stage::onPress, finger); }
    void onMove(Vec2 finger) override { tellAll(&Stage::onMove, finger); }
    void onRelease() override { tellAll(&Stage::onRelease); }

private:
    void build() override
    {
        for (const StagePtr& stage : stages_)
            stage->attach(task(), board(), [this] {
                // Three stages count 2, 1, 0, and the last one finishes the whole. Each must
                // finish exactly once.
                if (--left_ == 0)
                    finish();
            });
    }

    template <class... Arguments>
    void tellAll(void (Stage::*event)(Arguments...), Arguments... arguments)
    {
        // Stages that have already finished still get every event.
        for (const StagePtr& stage : stages_)
            (*stage.*event)(arguments...);
    }

    std::vector<StagePtr> stages_;
    std::size_t left_;
};

} // namespace

void Stage::attach(TaskScene& task, Node& board, Callback onFinished)
{
    task_ = &task;
    board_ = &board;
    onFinished_ = std::move(onFinished);
    // Comes last, since `build` may use the task and the board.
    build();
}

IndicationClass& Stage::hints() const
{
    return task_->indication;
}

StagePtr scripted(Script script)
{
    return std::make_unique<Scripted>(std::move(script));
}

StagePtr tapOn(const Node& sprite, Vec2 hand, Script script)
{
    return std::make_unique<Tap>(sprite, hand, std::move(script));
}

StagePtr inAnyOrder(std::vector<StagePtr> stages)
{
    return std::make_unique<AnyOrder>(std::move(stages));
}

} // namespace ombrevale
