/*
 * Runs a task as a queue of stages inside a popup frame. The constructor builds the frame and
 * schedules the first nextStage; a stage reports its end through the callback given to it in
 * append, which begins the one after it, until the queue runs out and viewComplte records the job.
 * Touches are handed to the current stage in its board's coordinates. A lock drops presses, but
 * moves and releases still get through.
 */
#include "tasks/common/task_scene.h"

#include "shell/controls.h"
#include "shell/game_handler.h"
#include "shell/router.h"
#include "shell/well_done_popup.h"

namespace ombrevale {
namespace {

constexpr int kOverlayZ = 100;
constexpr float kOpening = 0.5f;
constexpr float kClosingLock = 1.5f;
constexpr std::string_view kFrame = "LVR_CommonPopup.png";
/// How much of the frame's picture, from its bottom edge, is bare worktop.
constexpr float kWorktopDepth = 190;

Sprite& addFrame(Layer& task, const TaskSetup& setup)
{
    if (setup.fadesIn)
        addDimLayer(task, 150).run(fadeIn(kOpening));
    createSpriteBG(task, "LVR_PopupBG.png", designCentre());
    Sprite& frame = createSprite(task, kFrame, designCentre());
    // On a tall screen the worktop goes on in the frame's mirror image, stretched if the rest of that would show.
    const float stretch = std::max(1.f, uncoveredBand() / kWorktopDepth);
    // The negative height flips the copy about the frame's bottom edge, so that it hangs down from
    // there. An uncovered band of 285 gives a stretch of 1.5; one of 100 leaves it at 1.
    place(frame, {kFrame, {frame.centre().x, 0}, {.anchor = {0.5f, 0}, .scale = {1, -stretch}}});
    createSprite(frame, setup.backdrop, setup.backdropPosition, -1);
    return frame;
}

} // namespace

TaskScene::TaskScene(const TaskSetup& setup)
    : indication(add(std::make_shared<IndicationClass>(), kOverlayZ)), popupFrame(addFrame(*this, setup)),
      inputGate(createSprite(*this, "setting_Menu.png", kParked, kOverlayZ, 0, 0)),
      closeButton(createSprite(popupFrame, "setting_Close.png", {688.13f, 880.67f}, 50)), doneSlot_(setup.doneSlot)
{
    applyPhoneSqueeze(*this);
    // Goes through an action because the derived constructor adds its stages after this one: a
    // direct nextStage here would find none and complete the task.
    viewStart(setup.fadesIn);
    after(kInputOpensAfter, [this] { registerTouch(); });
}

void TaskScene::lockInput(float seconds, Callback then)
{
    popupFrame.run(sequence(delay(seconds), call(std::move(then))));
}

void TaskScene::append(StagePtr stage)
{
    stage->attach(*this, *board_, [this] { nextStage(); });
    stages_.push_back(std::move(stage));
}

void TaskScene::addStep(Callback step)
{
    addStage(scripted([step = std::move(step)](const Callback& done) {
        step();
        done();
    }));
}

void TaskScene::viewStart(bool fadesIn)
{
    lockInput(fadesIn ? kOpening : 0, [this] { nextStage(); });
}

void TaskScene::nextStage()
{
    // The count moves on before begin, as a stage may finish inside its own begin and come back
    // here. Finished stages stay in stages_, so one whose callback is still running is not
    // destroyed.
    current_ = stagesBegun_ < stages_.size() ? stages_[stagesBegun_++].get() : nullptr;
    if (current_)
        current_->begin();
    else
        viewComplte();
}

void TaskScene::recordCompletion()
{
    GameHandler::get().setUserDefaultValue(doneSlot_);
}

void TaskScene::viewComplte()
{
    setParticle(*this, designCentre(), true);
    GameHandler::get().commit([this] { recordCompletion(); });
    closeButton.set(State::Finished);
    add(std::make_shared<WellDonePopup>(), kOverlayZ);
}

bool TaskScene::onTouchBegan(const Touch& touch)
{
    if (popupFrame.runsAction())
        return true;
    if (pressButton(touch, closeButton,
                    [] { engine().replaceScene(LoadingScreen::createScene(kPreviousScene, true)); }))
        lockInput(kClosingLock);
    // A board other than the scene itself must be at full size, which keeps presses off a side
    // that is still growing in.
    if (current_ && (&current_->board() == this || current_->board().scale().x == 1))
        current_->onPress(current_->board().fromScene(touch.location));
    return true;
}

void TaskScene::onTouchMoved(const Touch& touch)
{
    if (current_)
        current_->onMove(current_->board().fromScene(touch.location));
}

void TaskScene::onTouchEnded(const Touch&)
{
    if (current_)
        current_->onRelease();
}

} // namespace ombrevale
