#pragma once

#include "shell/screen.h"
#include "tasks/common/stage.h"
#include "tasks/common/tool_panel.h"

namespace ombrevale {

/// The middle of the frame's opening, where most backdrops hang.
inline constexpr Vec2 kOpeningCentre{378.88f, 559.04f};
/// Where the others hang.
inline constexpr Vec2 kBackdropShifted{380, 560};

struct TaskSetup {
    int doneSlot;
    std::string_view backdrop;
    Vec2 backdropPosition = kOpeningCentre;
    /// Whether the first stage waits half a second for the scene to fade in.
    bool fadesIn = true;
};

/// What every task has: a frame with a backdrop and a close button, hints, and a list of stages that the player works
/// through. After the last one the job is recorded and the well-done popup comes; a task closed earlier stores nothing.
///
/// A task's constructor places its sprites and adds its stages, and that is all there is to most tasks. Task art is
/// laid out for the portrait design area.
class TaskScene : public Layer {
public:
    /// Ignores presses for a while, and then calls back. What is held stays in the hand.
    void lockInput(float seconds, Callback then = {});

    IndicationClass& indication;
    /// Whatever it runs locks the input.
    Sprite& popupFrame;
    /// Out of sight; what it runs spaces the rub sounds.
    Sprite& inputGate;

protected:
    explicit TaskScene(const TaskSetup& setup);

    /// The stages added from here on live on this layer, and take presses only while it is at full size.
    void workOn(Layer& layer) { board_ = &layer; }

    template <std::derived_from<Stage> Kind>
    Kind& addStage(std::unique_ptr<Kind> stage)
    {
        Kind& added = *stage;
        append(std::move(stage));
        return added;
    }

    /// A stage in which a tool is taken from the panel to do a job.
    ToolPanel& addStage(const Tool& tool, JobPtr job) { return addStage(useTool(tool, std::move(job))); }

    /// Something that happens between two stages, in no time.
    void addStep(Callback step);

    /// Sets the done slot. A task that serves several room objects writes more; all of it is one commit.
    virtual void recordCompletion();

private:
    void append(StagePtr stage);
    void viewStart(bool fadesIn);
    void nextStage();
    void viewComplte();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    Sprite& closeButton;
    int doneSlot_;
    Layer* board_ = this;
    std::vector<StagePtr> stages_;
    std::size_t stagesBegun_ = 0;
    Stage* current_ = nullptr;
};

} // namespace ombrevale
