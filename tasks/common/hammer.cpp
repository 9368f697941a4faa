/*
 * Runs the hammer job: `Rounds` picks the dent the tool was brought to and calls `work`, which
 * plays the blows as one action sequence. That sequence ends in `flyHome`, which closes the round,
 * so `target()` stays the same dent throughout.
 */
#include "tasks/common/hammer.h"

#include "shell/screen.h"
#include "tasks/common/rounds.h"

namespace ombrevale {
namespace {

constexpr int kBlows = 3;
constexpr Vec2 kHandleFromDent{140, -125};
constexpr Vec2 kSparksFromDent{0, -5};

class Hammer : public Rounds<Dent> {
public:
    Hammer(std::vector<Dent> dents, HammerStyle style)
        : Rounds(std::move(dents), style.inTurn), style_(std::move(style))
    {
    }

    void onTake() override
    {
        Rounds::onTake();
        notify(style_.onTake);
    }

private:
    void build() override
    {
        if (style_.sparks)
            hammerParticle = &placeEmitter(panel().board(), "HummerParticle.plist", kParked);
    }

    [[nodiscard]] Vec2 ringPoint(const Dent& dent) const override { return dent.point; }

    [[nodiscard]] bool reaches(const Dent& dent, int ring) const override
    {
        // `ring` counts among the dents still open, so it changes as dents are finished and is no
        // lasting index of a dent.
        return panel().reaches(dent.area ? dent.area->box() : hints().hintRings[ring]->box());
    }

    void work() override
    {
        tool().setPosition(target().point + kHandleFromDent);
        // Each swing turns 45 out and 45 back, so the hammer ends at its starting angle, and the
        // blow lands after the return stroke.
        tool().run(sequence(repeat(kBlows, sequence(rotateBy(0.5f, 45, Ease::BackOut),
                                                    rotateBy(0.5f, -45, Ease::BackIn), call([this] { blow(); }))),
                            call([this] { straighten(); }), delay(0.5f), flyHome()));
    }

    void blow()
    {
        playSound("HammerSFX.mp3");
        if (hammerParticle) {
            hammerParticle->setPosition(target().point + kSparksFromDent);
            hammerParticle->restart();
        }
        // The lift adds up: with a `lift` of 10 the hammer ends 30 higher after three blows.
        tool().setPosition(tool().position() + Vec2{0, style_.lift});
        notify(target().onBlow);
    }

    void straighten()
    {
        notify(target().onStraight);
        setParticle(panel().board(), target().sparkle, false);
        appritiation();
    }

    HammerStyle style_;
    Emitter* hammerParticle = nullptr;
};

} // namespace

JobPtr hammer(std::vector<Dent> dents, HammerStyle style)
{
    return std::make_unique<Hammer>(std::move(dents), std::move(style));
}

} // namespace ombrevale
