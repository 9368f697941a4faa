/*
 * Runs the sewing job in two halves for each tear. `work` moves the needle along the path while
 * the stitch fades in, then `park` leaves it waiting; a tap calls `pull`, which tightens the
 * thread and ends the round. The tool's state links the halves: it is `Available` only while
 * parked, and `onPress` ignores it otherwise.
 */
#include "tasks/common/needle.h"

#include "tasks/common/rounds.h"

namespace ombrevale {
namespace {

constexpr float kSewing = 4;
constexpr float kJiggle = 0.2f;

// Aim, ring and sparkle all go through this, so they agree on one sprite whether or not the seam
// has a crack.
const Sprite& tearOf(const Seam& seam)
{
    return seam.crack ? *seam.crack : *seam.stitch;
}

class Needle : public Rounds<Seam> {
public:
    Needle(std::vector<Seam> seams, SewStyle style) : Rounds(std::move(seams)), style_(style) {}

    void onTake() override
    {
        if (style_.straightWhenTaken)
            tool().setRotation(0);
        Rounds::onTake();
    }

    void onPress(Vec2 finger) override
    {
        if (tool().is(State::Available) && tool().box().contains(finger))
            pull();
    }

private:
    void build() override
    {
        // Keeps a tap from pulling a thread before anything has been sewn.
        tool().set(State::Busy);
        threadParticle = &placeEmitter(tool(), "DhagaParticle.plist", tool().centre());
    }

    // A tear may lie on some other node, so its position is converted to the board's space, where
    // rings and sparkles are placed.
    [[nodiscard]] Vec2 ringPoint(const Seam& seam) const override { return tearOf(seam).positionIn(panel().board()); }

    [[nodiscard]] bool reaches(const Seam& seam, int ring) const override
    {
        return panel().reaches(tearOf(seam), style_.aim, ring);
    }

    void work() override
    {
        const StitchPath& path = target().path;
        target().stitch->run(fadeIn(kSewing));
        threadParticle->restart();
        tool().setRotation(path.startRotation);
        tool().setPosition(path.startPoint);
        // Runs beside the move along the path. The two jiggles cancel out, so each cycle adds no
        // drift.
        tool().run(
            forever(moveBy(kJiggle, -path.jiggle), call([] { playSFX("Scissor.mp3"); }), moveBy(kJiggle, path.jiggle)));
        tool().run(sequence(moveTo(kSewing, path.endPoint), call([this] { park(); })));
    }

    void park()
    {
        threadParticle->stop();
        cheer();
        // Ends the endless jiggle, possibly in the middle of a swing, so angle and position are
        // then set outright.
        tool().stopActions();
        tool().setRotation(target().path.parkAngle);
        tool().setPosition(target().path.parkPoint);
        tool().set(State::Available);
        panel().showRing(0, tool());
    }

    void pull()
    {
        playSound("bottom icon click.mp3");
        // Set before the pull starts, so that a second tap cannot start another.
        tool().set(State::Busy);
        hints().hideRoundIndication();

        // This seam has already left the open list, so an empty list means it is the last. The
        // slide's goal is fixed now, before the pull moves the needle: parked at x 300, it ends at
        // x 1300 whatever `needleOffset` is. Both ways out lead to `endRound`.
        Action away = isLastRound() && style_.leavesAtTheEnd ? sequence(moveTo(kSlide, tool().position() + kOffStage),
                                                                        vanish(), call([this] { endRound(); }))
                                                             : flyHome();
        tool().run(sequence(moveBy(0.5f, target().path.needleOffset), call([this] { tighten(); }), delay(0.5f),
                            std::move(away)));
    }

    void tighten()
    {
        target().stitch->setPicture(target().finishedPicture);
        if (target().crack)
            target().crack->set(State::Finished);
        cheer();
    }

    void cheer() const
    {
        setParticle(panel().board(), ringPoint(target()), false);
        appritiation();
    }

    SewStyle style_;
    Emitter* threadParticle = nullptr;
};

} // namespace

std::vector<Seam> placeTears(Node& cloth, std::span<const Tear> table)
{
    std::vector<Seam> seams;
    for (const Tear& tear : table) {
        Sprite& crack = place(cloth, {tear.pictures.open, tear.position, {.flipX = tear.mirrored}});
        // The stitch is a child of the crack, hence the crack's own centre as its position. It
        // starts at opacity 0 for `work` to fade in.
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
