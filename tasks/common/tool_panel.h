#pragma once

#include "tasks/common/stage.h"
#include "tasks/common/tool.h"

namespace ombrevale {

class ToolPanel;

inline constexpr std::string_view kToolEndSound = "tool end.mp3";

/// What a tool is for. The panel tells its job what the player does with the tool; the job says when it is done.
class Job {
public:
    virtual ~Job() = default;

    /// Called once, when the item and the tool exist.
    void attach(ToolPanel& panel)
    {
        panel_ = &panel;
        build();
    }

    /// The item sets off for its slot.
    virtual void onEnter() {}
    virtual void onTake() {}
    /// The tool has followed the finger.
    virtual void onMove() {}
    /// The finger let go; the tool is about to fly home.
    virtual void onRelease() {}
    /// The tool is about to leave for good.
    virtual void onLeave() {}
    /// A press that did not take the item.
    virtual void onPress(Vec2 /*finger*/) {}

protected:
    /// Makes the job's own sprites.
    virtual void build() {}

    [[nodiscard]] ToolPanel& panel() const { return *panel_; }
    [[nodiscard]] Sprite& tool() const;
    [[nodiscard]] IndicationClass& hints() const;

private:
    ToolPanel* panel_ = nullptr;
};

using JobPtr = std::unique_ptr<Job>;

/// How a tool leaves when its job is done.
enum class Exit {
    Usual,  ///< Slides out with a sound, praise and a short lock.
    Quiet,  ///< The same without the sound.
    Silent, ///< The same without the praise as well.
    Swing,  ///< Draws back and swings out, with praise only.
};

/// What of a target a tool must reach.
enum class Aim {
    Picture,
    Ring,   ///< Its hint ring, even when that is hidden.
    Corner, ///< An upright box of the picture's size that has the picture's centre for its bottom left corner.
};

/// The stage of one tool: its item comes into the panel, the player takes it, the tool follows the finger and does its
/// job, and flies back to the panel when it is let go of too early.
class ToolPanel : public Stage {
public:
    ToolPanel(const Tool& tool, JobPtr job) : setup_(tool), job_(std::move(job)) {}

    void begin() override { ToolEnter(); }
    void onPress(Vec2 finger) override;
    void onMove(Vec2 finger) override;
    void onRelease() override;

    [[nodiscard]] Sprite& item() const { return *item_; }
    [[nodiscard]] Sprite& tool() const { return *tool_; }
    [[nodiscard]] Vec2 finger() const { return finger_; }

    /// Whether the tool's working end is on the area.
    [[nodiscard]] bool reaches(const Rect& area) const;
    /// The same for a target, whose hint ring has the number `ring`.
    [[nodiscard]] bool reaches(const Node& target, Aim aim, int ring) const;

    void showRing(int ring, const Node& target, Vec2 offset = {}) const;

    /// Takes the tool out of the player's hand, for a script to work it. The item cannot be taken meanwhile.
    void letGo();
    /// For the tool: back to the slot, then `arrived`, then out of sight.
    [[nodiscard]] Action flyHome(Callback arrived) const;
    /// Makes the item available again.
    void offerAgain();

    /// Sends the tool away, and then finishes the stage.
    void leave(Exit exit);

private:
    void build() override;
    void ToolEnter();

    Tool setup_;
    JobPtr job_;
    Sprite* item_ = nullptr;
    Sprite* tool_ = nullptr;
    Vec2 finger_;
    bool held_ = false;
};

[[nodiscard]] inline std::unique_ptr<ToolPanel> useTool(const Tool& tool, JobPtr job)
{
    return std::make_unique<ToolPanel>(tool, std::move(job));
}

} // namespace ombrevale
