#include "tasks/common/hammer.h"

#include "shell/screen.h"

namespace ombrevale {
namespace {

constexpr int kBlows = 3;
constexpr Vec2 kHandleFromDent{140, -125};
constexpr Vec2 kSparksFromDent{0, -5};

class Hammer : public Job {
public:
    Hammer(std::vector<Dent> dents, HammerStyle style) : bent_(std::move(dents)), style_(std::move(style)) {}

    void onTake() override
    {
        for (int i = 0; i < offered(); ++i)
            hints().showRoundIndication(i, bent_[i].point);
        notify(style_.onTake);
    }

    void onMove() override
    {
        for (int i = 0; i < offered(); ++i) {
            if (panel().reaches(bent_[i].area ? bent_[i].area->box() : hints().hintRings[i]->box())) {
                dent_ = std::move(bent_[i]);
                bent_.erase(bent_.begin() + i);
                strike();
                return;
            }
        }
    }

private:
    void build() override
    {
        if (style_.sparks)
            hammerParticle = &placeEmitter(panel().board(), "HummerParticle.plist", kParked);
    }

    [[nodiscard]] int offered() const { return style_.inTurn ? 1 : static_cast<int>(bent_.size()); }

    void strike()
    {
        panel().letGo();
        hints().hideRoundIndication();
        tool().setPosition(dent_.point + kHandleFromDent);
        tool().run(sequence(repeat(kBlows, sequence(rotateBy(0.5f, 45, Ease::BackOut),
                                                    rotateBy(0.5f, -45, Ease::BackIn), call([this] { blow(); }))),
                            call([this] { straighten(); }), delay(0.5f),
                            panel().flyHome([this] { bent_.empty() ? panel().finish() : panel().offerAgain(); })));
    }

    void blow()
    {
        playSound("HammerSFX.mp3");
        if (hammerParticle) {
            hammerParticle->setPosition(dent_.point + kSparksFromDent);
            hammerParticle->restart();
        }
        tool().setPosition(tool().position() + Vec2{0, style_.lift});
        notify(dent_.onBlow);
    }

    void straighten()
    {
        notify(dent_.onStraight);
        setParticle(panel().board(), dent_.sparkle, false);
        appritiation();
    }

    std::vector<Dent> bent_;
    HammerStyle style_;
    Dent dent_{}; ///< The one under the hammer.
    Emitter* hammerParticle = nullptr;
};

} // namespace

JobPtr hammer(std::vector<Dent> dents, HammerStyle style)
{
    return std::make_unique<Hammer>(std::move(dents), std::move(style));
}

} // namespace ombrevale
