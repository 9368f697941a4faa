/*
 * Wraps another job so that the trowel has to be loaded first. Until the dip, moves are tested
 * against the arrow over the bowl; the dip then takes the trowel from the player, plays a script
 * and puts it back in the panel. From the next take on, takes and moves go to the wrapped job,
 * which shares the same panel.
 */
#include "tasks/common/trowel.h"

namespace ombrevale {
namespace {

constexpr Vec2 kBowlPlace{212.99f, 161.97f};

class Trowel : public Job {
public:
    Trowel(const Bowl& bowl, JobPtr work) : bowl_(bowl), work_(std::move(work)) {}

    void onEnter() override { cementBowl->run(moveTo(kSlide, kBowlPlace)); }

    void onTake() override
    {
        if (trowelLoaded)
            work_->onTake();
        else
            hints().showArrowIndication(kBowlPlace + Vec2{0, 100});
    }

    void onMove() override
    {
        if (trowelLoaded)
            work_->onMove();
        else if (bowl_.dipReach.movedBy(panel().finger()).meets(hints().hintArrow.box()))
            dip();
    }

    void onRelease() override
    {
        hints().HideArrowIndication();
        // Passed on even when the trowel is not loaded, so the wrapped job must bear a release
        // without a take before it.
        work_->onRelease();
    }

    // The wrapped job is not told of entering, leaving or presses beside the item; it must not
    // depend on them.
    void onLeave() override { cementBowl->run(sequence(moveTo(kSlide, {-kOffStage.x, tool().y()}), vanish())); }

private:
    void build() override
    {
        cementBowl = &createSprite(panel().board(), bowl_.picture, kBowlPlace - kOffStage);
        // Added again, so that it passes in front of the bowl.
        tool().moveToParent(panel().board(), tool().z());
        work_->attach(panel());
    }

    void dip()
    {
        hints().HideArrowIndication();
        trowelLoaded = true;
        // Stops further moves from reaching the job, so the finger cannot drag the trowel out of
        // the script below.
        panel().letGo();
        tool().setPosition(kBowlPlace + Vec2{50, 80});
        // The trowel rises 55 and plunges 65, ending 10 below its start. The load shows after 1.2
        // seconds, and the flight home begins a second later.
        tool().run(sequence(together(rotateBy(0.5f, -45), moveBy(0.5f, {0, 55})), moveBy(0.5f, {0, -65}, Ease::BackIn),
                            rotateTo(0.2f, 0), call([this] { showLoad(); }), delay(1),
                            panel().flyHome([this] { panel().offerAgain(); })));
    }

    void showLoad()
    {
        tool().setPicture(bowl_.loadedTrowel);
        panel().item().setPicture(bowl_.loadedTrowel);
        sparkleAt(tool());
        if (bowl_.praisesDip)
            appritiation();
    }

    Bowl bowl_;
    JobPtr work_;
    Sprite* cementBowl = nullptr;
    bool trowelLoaded = false;
};

} // namespace

JobPtr dipThen(const Bowl& bowl, JobPtr work)
{
    return std::make_unique<Trowel>(bowl, std::move(work));
}

} // namespace ombrevale
