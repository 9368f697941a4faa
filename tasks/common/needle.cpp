#include "tasks/common/needle.h"

namespace ombrevale {
namespace {

constexpr float kSewing = 4;
constexpr float kJiggle = 0.2f;

const Sprite& targetOf(const Seam& seam)
{
    return seam.crack ? *seam.crack : *seam.stitch;
}

class Needle : public Job {
public:
    Needle(std::vector<Seam> seams, SewStyle style) : open_(std::move(seams)), style_(style) {}

    void onTake() override
    {
        if (style_.straightWhenTaken)
            tool().setRotation(0);
        for (int i = 0; i < std::ssize(open_); ++i)
            panel().showRing(i, targetOf(open_[i]));
    }

    void onMove() override
    {
        for (int i = 0; i < std::ssize(open_); ++i) {
            if (panel().reaches(targetOf(open_[i]), style_.aim, i)) {
                seam_ = open_[i];
                open_.erase(open_.begin() + i);
                startSewing();
                return;
            }
        }
    }

    void onPress(Vec2 finger) override
    {
        if (tool().is(State::Available) && tool().box().contains(finger))
            pull();
    }

private:
    void build() override
    {
        tool().set(State::Busy);
        threadParticle = &placeEmitter(tool(), "DhagaParticle.plist", tool().centre());
    }

    void startSewing()
    {
        const StitchPath& path = seam_.path;
        hints().hideRoundIndication();
        panel().letGo();
        seam_.stitch->run(fadeIn(kSewing));
        threadParticle->restart();
        tool().setRotation(path.startRotation);
        tool().setPosition(path.startPoint);
        tool().run(
            forever(moveBy(kJiggle, -path.jiggle), call([] { playSFX("Scissor.mp3"); }), moveBy(kJiggle, path.jiggle)));
        tool().run(sequence(moveTo(kSewing, path.endPoint), call([this] { park(); })));
    }

    void park()
    {
        threadParticle->stop();
        cheer();
        tool().stopActions();
        tool().setRotation(seam_.path.parkAngle);
        tool().setPosition(seam_.path.parkPoint);
        tool().set(State::Available);
        panel().showRing(0, tool());
    }

    void pull()
    {
        playSound("bottom icon click.mp3");
        tool().set(State::Busy);
        hints().hideRoundIndication();

        const Callback next = [this] { open_.empty() ? panel().finish() : panel().offerAgain(); };
        Action away = open_.empty() && style_.leavesAtTheEnd
                          ? sequence(moveTo(kSlide, tool().position() + kOffStage), vanish(), call(next))
                          : panel().flyHome(next);
        tool().run(
            sequence(moveBy(0.5f, seam_.path.needleOffset), call([this] { tighten(); }), delay(0.5f), std::move(away)));
    }

    void tighten()
    {
        seam_.stitch->setPicture(seam_.finishedPicture);
        if (seam_.crack)
            seam_.crack->set(State::Finished);
        cheer();
    }

    void cheer() const
    {
        setParticle(panel().board(), targetOf(seam_).positionIn(panel().board()), false);
        appritiation();
    }

    std::vector<Seam> open_;
    SewStyle style_;
    Seam seam_{}; ///< The one under the needle.
    Emitter* threadParticle = nullptr;
};

} // namespace

std::vector<Seam> placeTears(Node& cloth, std::span<const Tear> table)
{
    std::vector<Seam> seams;
    for (const Tear& tear : table) {
        Sprite& crack = place(cloth, {tear.pictures.open, tear.position, {.flipX = tear.mirrored}});
        Sprite& stitch = place(crack, {tear.pictures.tacked, crack.centre(), {.flipX = tear.mirrored, .opacity = 0}});
        seams.push_back({&stitch, tear.pictures.sewn, tear.path, &crack});
    }
    return seams;
}

void fadeStitches(std::span<const Seam> seams)
{
    for (const Seam& seam : seams)
        seam.stitch->run(fadeOut(0.5f));
}

JobPtr sew(std::vector<Seam> seams, SewStyle style)
{
    return std::make_unique<Needle>(std::move(seams), style);
}

} // namespace ombrevale
