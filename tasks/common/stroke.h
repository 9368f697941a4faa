#pragma once

#include "shell/cleaning.h"
#include "tasks/common/tool_panel.h"

#include <optional>

namespace ombrevale {

struct StrokeTarget {
    Node* area;                ///< What the tool must reach, and what the ring and the sparkle mark.
    Node* gauge = area;        ///< What the stroke fades out or in.
    Node* companion = nullptr; ///< Fades along with the gauge, and is finished with it.
};

struct StrokeStyle {
    RubSound sound = {};
    /// Raises dust at this offset from the finger.
    std::optional<Vec2> dust = {};
    Aim aim = Aim::Picture;
    bool rings = true;
    Vec2 ringOffset = {};
    /// The companion's pace, when it is not the gauge's.
    std::optional<Pace> companionPace = {};
    Exit exit = Exit::Usual;

    Callback onTake = {};
    Callback onRelease = {};
    /// The rub sound has started.
    Callback onSound = {};
    /// A target is done; told its index.
    std::function<void(int)> onDone = {};
};

/// The job of working over targets: every move of the finger changes the opacity of each target that the tool reaches,
/// until all are done. Ring k marks target k until it is first hit.
class Stroke : public Job {
public:
    Stroke(std::vector<StrokeTarget> targets, Pace pace, StrokeStyle style);

    void onTake() override;
    void onMove() override;
    void onRelease() override;

protected:
    void build() override;
    virtual void celebrate(const StrokeTarget& target) { sparkleAt(*target.area); }

private:
    void hit(int index);

    std::vector<StrokeTarget> targets_;
    Pace pace_;
    StrokeStyle style_;
    Emitter* rubParticle = nullptr;
    std::size_t countToolDone = 0;
};

[[nodiscard]] JobPtr stroke(std::vector<StrokeTarget> targets, Pace pace, StrokeStyle style = {});

/// Rubs dirt away.
[[nodiscard]] JobPtr rub(const Sprites& dirts, StrokeStyle style);
/// Rubs with the web cleaner, which raises dust.
[[nodiscard]] JobPtr sweep(const Sprites& webs);
/// Rubs with the brush, which raises dust.
[[nodiscard]] JobPtr scrub(const Sprites& dirts);
/// Covers stains with foam. The tool must be a spray bottle.
[[nodiscard]] JobPtr spray(const Stains& stains, StrokeStyle style = {});
/// Wipes foamed stains away, foam and all.
[[nodiscard]] JobPtr wipe(const Stains& stains, StrokeStyle style = {.sound = kWipeSound});
/// Fills transparent patches in.
[[nodiscard]] JobPtr fill(const Sprites& patches, StrokeStyle style = {.sound = kShineSound});

} // namespace ombrevale
