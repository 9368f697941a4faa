/*
 * Runs the chores one after another and keeps the stored stage in step with them. beginStage reads
 * that stage, corrects it if it has nothing to play, and begins its chore. Presses then go to that
 * chore, and its finished callback leads to finish, which stores the result and calls back so that
 * the next stage can begin.
 */
#include "hub/chore_chain.h"

#include "engine/log.h"
#include "shell/game_handler.h"

namespace ombrevale {

ChoreChain::ChoreChain(Workplace workplace, Callback onStageEnd) : onStageEnd_(std::move(onStageEnd))
{
    chores_.push_back(binLitter(workplace));
    std::ranges::move(cleanWithTools(workplace), std::back_inserter(chores_));
    chores_.push_back(straightenFrames(workplace));
    doors_ = chores_.emplace_back(shutDoors(workplace)).get();
    chores_.push_back(setTiles(workplace));

    for (const ChorePtr& chore : chores_)
        chore->finished = [this, &chore = *chore] { finish(chore); };
}

int ChoreChain::playableStage(int stored) const
{
    // With the doors at index 13 already shut, a stored 13 moves on to try 14. Any other finished
    // chore, or a stage out of range, leads to the first unfinished chore, or to the size of the
    // list if none is left.
    if (stored >= 0 && stored < std::ssize(chores_)) {
        if (!chores_[stored]->isDone())
            return stored;
        if (chores_[stored].get() == doors_)
            return playableStage(stored + 1);
    }
    return static_cast<int>(std::ranges::find_if_not(chores_, &Chore::isDone) - chores_.begin());
}

bool ChoreChain::beginStage()
{
    GameHandler& progress = GameHandler::get();
    const int stage = playableStage(progress.getToolComplted());
    if (stage != progress.getToolComplted())
        progress.setToolComplted(stage);
    logLine("no Of Tool complte = {}", stage);

    current_ = stage < std::ssize(chores_) ? chores_[stage].get() : nullptr;
    if (current_)
        current_->begin();
    return current_ != nullptr;
}

void ChoreChain::onPress(const Touch& touch)
{
    // A player who comes back to a half-cleaned room may shut the doors ahead of their turn.
    if (current_ != doors_)
        doors_->onPress(touch);
    if (current_)
        current_->onPress(touch);
}

void ChoreChain::finish(const Chore& chore)
{
    // Shutting the doors early stores them as done but leaves the stage alone.
    const bool endsStage = &chore == current_;
    GameHandler::get().commit([&] {
        chore.record();
        if (endsStage)
            GameHandler::get().setToolComplted();
    });
    if (endsStage)
        onStageEnd_();
}

} // namespace ombrevale
