/*
 * Implements the shared tray and the stage that collects old parts in it. The stage slides the
 * tray in, offers the parts with hint rings, and swaps the rings for an arrow over the tray while
 * a part is carried. A delivered part becomes the tray's child and so travels with it. After the
 * last delivery the tray slides away, and the stage finishes once it is gone.
 */
#include "tasks/common/tray.h"

#include "engine/engine.h"
#include "engine/random.h"

namespace ombrevale {
namespace {

constexpr float kGoneX = 1000;

Handling withReleaseSound(Handling handling)
{
    handling.releaseSound = true;
    return handling;
}

class Collecting : public Carry {
public:
    // The base is initialised before the members, so style.handling is read before style is moved
    // from.
    Collecting(Tray tray, Sprites oldParts, TrayStyle style)
        : Carry(std::move(oldParts), withReleaseSound(style.handling)), tray_(tray), style_(std::move(style))
    {
    }

    void begin() override
    {
        tray_.enter(style_.entry);
        offerAll();
        showRings();
    }

private:
    void showRings() const
    {
        // Ring numbers match part indices; parts that are no longer available get no ring.
        for (int i = 0; i < count(); ++i)
            if (part(i).is(State::Available))
                hints().showRoundIndication(i, part(i).position());
    }

    void taken(int) override
    {
        hints().hideRoundIndication();
        hints().showArrowIndication(Tray::kHome + Vec2{0, 100});
    }

    [[nodiscard]] Rect goal(int) const override { return tray_.sprite.box(); }

    void delivered(int index) override
    {
        hints().HideArrowIndication();
        Sprite& landed = part(index);
        landed.moveToParent(tray_.sprite, 0);
        landed.setGlobalZ(0);
        // Needed after the change of parent, as the position now counts from the tray. The style's
        // land callback starts from this centre.
        landed.setPosition(tray_.sprite.centre());
        notify<Sprite&, int>(style_.land, landed, index);
        sparkleAt(landed);
        if (style_.ringsAfterLanding)
            showRings();
        // With three parts, the first two deliveries return here and the third sends the tray off.
        if (++countToolDone < count())
            return;

        appritiation();
        tray_.leave([this] {
            // The parts are still children of the tray, and would come back with it in a later
            // stage if they stayed visible.
            for (int i = 0; i < count(); ++i)
                part(i).hide();
            finish();
        });
    }

    void released(int) override { hints().HideArrowIndication(); }
    void returned(int) override { showRings(); }

    Tray tray_;
    TrayStyle style_;
    int countToolDone = 0;
};

} // namespace

Tray::Tray(Node& parent) : sprite(createSprite(parent, "LVR_Tray.png", kHome + kOffStage)) {}

void Tray::enter(Ease ease) const
{
    // A following stage can call this from the callback that ends leave, so what is left of that
    // action is dropped before the tray turns back.
    sprite.stopActions();
    sprite.run(moveTo(kSlide, kHome, ease));
}

void Tray::leave(Callback gone) const
{
    sprite.run(sequence(moveTo(0.8f, {kGoneX, kHome.y}, Ease::ExpoIn), call(std::move(gone))));
}

Action tumbleInTray()
{
    Random& random = engine().random();
    // In the tray's own coordinates. The spot is drawn when the action is made, so make a new one
    // for each part or they land on the same place.
    const Vec2 spot{static_cast<float>(random.between(50, 200)), static_cast<float>(random.between(35, 50))};
    return together(moveTo(kSlide, spot), hop(kSlide, 30));
}

StagePtr collectIn(Tray tray, Sprites oldParts, TrayStyle style)
{
    return std::make_unique<Collecting>(tray, std::move(oldParts), std::move(style));
}

} // namespace ombrevale
