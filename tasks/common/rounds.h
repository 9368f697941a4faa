#pragma once

#include "tasks/common/tool_panel.h"

namespace ombrevale {

/// The base of jobs that are done in rounds, one target to a round. The open targets have rings while the tool is held.
/// Brought to one of them, the tool leaves the hand and works on it by itself; then it is offered again.
template <class Target>
class Rounds : public Job {
public:
    void onTake() override
    {
        for (int i = 0; i < offered(); ++i)
            hints().showRoundIndication(i, ringPoint(open_[i]));
    }

    void onMove() override
    {
        for (int i = 0; i < offered(); ++i) {
            if (!reaches(open_[i], i))
                continue;
            target_ = std::move(open_[i]);
            open_.erase(open_.begin() + i);
            hints().hideRoundIndication();
            panel().letGo();
            work();
            return;
        }
    }

protected:
    /// Unless the targets come `inTurn`, the player chooses among them.
    explicit Rounds(std::vector<Target> targets, bool inTurn = false) : open_(std::move(targets)), inTurn_(inTurn) {}

    [[nodiscard]] virtual Vec2 ringPoint(const Target& open) const = 0;
    [[nodiscard]] virtual bool reaches(const Target& open, int ring) const = 0;
    /// Starts the script for `target()`, which must lead to `endRound`.
    virtual void work() = 0;
    virtual void allDone() { panel().finish(); }

    /// The one that this round is about.
    [[nodiscard]] const Target& target() const { return target_; }
    [[nodiscard]] bool isLastRound() const { return open_.empty(); }

    void endRound() { isLastRound() ? allDone() : panel().offerAgain(); }

    /// For the tool: back to the panel, where the round ends.
    [[nodiscard]] Action flyHome()
    {
        return panel().flyHome([this] { endRound(); });
    }

private:
    [[nodiscard]] int offered() const { return inTurn_ ? 1 : static_cast<int>(open_.size()); }

    std::vector<Target> open_;
    bool inTurn_;
    Target target_{};
};

} // namespace ombrevale
