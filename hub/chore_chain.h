#pragma once

#include "hub/chore.h"

namespace ombrevale {

/// The fifteen chores in their order. The hub's stage, which lives in the store, is the index of the current one; the
/// stage after the last is that of the tasks.
class ChoreChain {
public:
    /// `onStageEnd` is called once the next stage is stored.
    ChoreChain(Workplace workplace, Callback onStageEnd);
    ChoreChain(const ChoreChain&) = delete;
    ChoreChain& operator=(const ChoreChain&) = delete;

    /// Begins the chore of the stored stage. False if the chores are over.
    [[nodiscard]] bool beginStage();

    void onPress(const Touch& touch);
    [[nodiscard]] bool holds() const { return current_ && current_->holds(); }
    // Only while it holds something.
    void onMove(const Touch& touch) { current_->onMove(touch); }
    void onRelease() { current_->onRelease(); }

private:
    /// The stored stage if it has something to play, and otherwise the one to go on from.
    [[nodiscard]] int playableStage(int stored) const;
    void finish(const Chore& chore);

    std::vector<ChorePtr> chores_;
    Chore* doors_;
    Chore* current_ = nullptr;
    Callback onStageEnd_;
};

} // namespace ombrevale
