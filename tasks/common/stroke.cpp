/*
 * Runs the jobs in which a held tool is moved over targets to fade them. Every move hits each
 * unfinished target within reach, `hit` steps its opacity by the pace, and when the last one is
 * done the panel is told to leave. The functions at the end differ mainly in pace and in which
 * sprite is reached and which is faded.
 */
#include "tasks/common/stroke.h"

#include "tasks/common/task_scene.h"

namespace ombrevale {
namespace {

class Spray : public Stroke {
public:
    using Stroke::Stroke;

    void onTake() override
    {
        Stroke::onTake();
        // The action is made in `build`, once the tool is there, so `build` must have run before
        // the first take.
        tool().run(*squeezing_);
    }

private:
    void build() override
    {
        Stroke::build();
        squeezing_ = rigSprayBottle(tool());
    }

    void celebrate(const StrokeTarget& stain) override
    {
        stain.area->set(State::Busy);
        sparkleAt(*stain.gauge);
    }

    std::optional<Action> squeezing_;
};

template <class List, class ToTarget>
std::vector<StrokeTarget> targetsOf(const List& list, ToTarget toTarget)
{
    // Order is kept, so target, ring and `onDone` index all match the position in the caller's
    // list.
    std::vector<StrokeTarget> targets;
    std::ranges::transform(list, std::back_inserter(targets), toTarget);
    return targets;
}

StrokeTarget alone(Sprite* sprite)
{
    // `gauge` defaults to `area`, so the same sprite is both reached and faded.
    return {sprite};
}

} // namespace

Stroke::Stroke(std::vector<StrokeTarget> targets, Pace pace, StrokeStyle style)
    : targets_(std::move(targets)), pace_(pace), style_(std::move(style))
{
}

void Stroke::build()
{
    if (style_.dust)
        rubParticle = &placeEmitter(panel().board(), "FloorDirtParticle.plist", kParked);
}

void Stroke::onTake()
{
    // Rings keep their target's index, and finished targets get none when the tool is taken again.
    for (int i = 0; i < std::ssize(targets_); ++i)
        if (style_.rings && !pace_.isDone(*targets_[i].gauge))
            panel().showRing(i, *targets_[i].area, style_.ringOffset);
    notify(style_.onTake);
}

void Stroke::onMove()
{
    // The emitter exists only when `dust` is set, so the offset can be read here.
    if (rubParticle)
        rubParticle->setPosition(panel().finger() + *style_.dust);
    // One move may hit several overlapping targets. The `isDone` test keeps a finished one from
    // being counted again.
    for (int i = 0; i < std::ssize(targets_); ++i)
        if (!pace_.isDone(*targets_[i].gauge) && panel().reaches(*targets_[i].area, style_.aim, i))
            hit(i);
}

void Stroke::onRelease()
{
    notify(style_.onRelease);
}

void Stroke::hit(int index)
{
    const StrokeTarget& target = targets_[index];
    const Pace companionPace = style_.companionPace.value_or(pace_);
    // Done even when `rings` is off, so there must be a hint ring for every target index.
    hints().hintRings[index]->hide();
    if (style_.sound.play(panel().task().inputGate)) {
        if (rubParticle)
            rubParticle->restart();
        notify(style_.onSound);
    }
    if (target.companion)
        companionPace.nudge(*target.companion);
    if (!pace_.hit(*target.gauge))
        return;

    // With a pace of its own the companion may not be there yet when the gauge is done, so it is
    // set to its goal outright.
    if (target.companion)
        target.companion->setOpacity(companionPace.goal());
    notify(style_.onDone, index);
    celebrate(target);
    if (++countToolDone == targets_.size())
        panel().leave(style_.exit);
}

JobPtr stroke(std::vector<StrokeTarget> targets, Pace pace, StrokeStyle style)
{
    return std::make_unique<Stroke>(std::move(targets), pace, std::move(style));
}

JobPtr rub(const Sprites& dirts, StrokeStyle style)
{
    return stroke(targetsOf(dirts, alone), kRubPace, std::move(style));
}

JobPtr sweep(const Sprites& webs)
{
    return rub(webs, {.sound = kTowelSound, .dust = Vec2{-80, 100}});
}

JobPtr scrub(const Sprites& dirts)
{
    return rub(dirts, {.sound = kBrushSound, .dust = Vec2{-100, 80}});
}

JobPtr spray(const Stains& stains, StrokeStyle style)
{
    // The dirt is what must be reached, but the foam is what fades, so progress is read from the
    // foam.
    const auto foamOver = [](Stain stain) { return StrokeTarget{.area = stain.dirt, .gauge = stain.foam}; };
    return std::make_unique<Spray>(targetsOf(stains, foamOver), kSprayPace, std::move(style));
}

JobPtr wipe(const Stains& stains, StrokeStyle style)
{
    // Here the dirt is the gauge and the foam only goes along with it.
    const auto withFoam = [](Stain stain) { return StrokeTarget{.area = stain.dirt, .companion = stain.foam}; };
    return stroke(targetsOf(stains, withFoam), kRubPace, std::move(style));
}

JobPtr fill(const Sprites& patches, StrokeStyle style)
{
    return stroke(targetsOf(patches, alone), kFillPace, std::move(style));
}

} // namespace ombrevale
