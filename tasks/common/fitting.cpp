/*
 * Lets new parts be fitted into their places, either by a tool from the panel or by dragging loose
 * parts. `Fitting` and `Placing` each own a `Places`, which keeps the indices still open, blinks a
 * place while its part is held and turns it into the part on arrival. A fit removes the index,
 * settles the sprite, praises, and on the last one finishes the stage handed to `fill`. Marking
 * begins when something is taken and must be undone on release.
 */
#include "tasks/common/fitting.h"

#include "shell/screen.h"

namespace ombrevale {
namespace {

/// The places of one stage, and which of them are still open.
class Places {
public:
    Places(Sprites sprites, FitStyle fitStyle) : style(std::move(fitStyle)), sprites_(std::move(sprites))
    {
        // Indices go in ascending order and erasing keeps that order, so with `inTurn` the lowest
        // open index is the next one offered.
        for (int i = 0; i < std::ssize(sprites_); ++i)
            open_.push_back(i);
    }

    [[nodiscard]] Sprite& operator[](int index) const { return *sprites_[index]; }
    [[nodiscard]] std::span<const int> open() const { return open_; }

    void mark(int index) const
    {
        if (style.marking == Marking::None)
            return;
        Sprite& place = *sprites_[index];
        place.show();
        place.setColor(style.blinkColor);
        place.setOpacity(style.blink.high);
        place.run(forever(fadeTo(0.5f, style.blink.low), fadeTo(0.5f, style.blink.high)));
    }

    void unmark(int index) const
    {
        Sprite& place = steady(index);
        if (style.marking == Marking::Silhouette)
            place.setColor(kBlack);
        else
            place.hide();
    }

    /// Finishes the stage if it was the last open place.
    void fill(int index, const Stage& stage)
    {
        // Erased before `last` is worked out: of places 0, 1 and 2, filling 1 leaves two open, so
        // `last` is false.
        std::erase(open_, index);
        const bool last = open_.empty();
        Sprite& place = steady(index);
        place.show();
        place.setColor(kWhite);
        setParticle(stage.board(), place.positionIn(stage.board()), false);
        // For the last place this looks for `Last`, for an earlier one for `AllButLast`; `None`
        // matches neither.
        if (style.praise == Praise::Each || style.praise == (last ? Praise::Last : Praise::AllButLast))
            appritiation();
        notify(style.onFit, index);

        // Without a `settle` action there is nothing to wait for, so `waitsToSettle` has no effect
        // and the stage finishes at once. When it does wait, the action keeps a reference to the
        // stage, which must outlive it.
        const bool waits = last && style.settle && style.waitsToSettle;
        if (waits)
            place.run(sequence(*style.settle, call([&stage] { stage.finish(); })));
        else if (style.settle)
            place.run(*style.settle);
        if (last && !waits)
            stage.finish();
    }

    const FitStyle style;

private:
    // The blink runs forever, so it has to be stopped before colour or visibility is set for good.
    Sprite& steady(int index) const
    {
        Sprite& place = *sprites_[index];
        place.stopActions();
        place.set(State::Available);
        return place;
    }

    Sprites sprites_;
    std::vector<int> open_;
};

class Fitting : public Job {
public:
    explicit Fitting(Places places) : places_(std::move(places)) {}

    void onTake() override
    {
        const FitStyle& style = places_.style;
        for (const int i : offered()) {
            places_.mark(i);
            if (style.rings || style.aim == Aim::Ring)
                panel().showRing(i, places_[i], style.ringOffset);
        }
        notify(style.onTake);
    }

    void onMove() override
    {
        for (const int i : offered()) {
            if (panel().reaches(places_[i], places_.style.aim, i)) {
                fit(i);
                // Stop here: `fit` erases from the list that this loop's span looks into.
                return;
            }
        }
    }

    void onRelease() override
    {
        for (const int i : offered())
            places_.unmark(i);
        notify(places_.style.onRelease);
    }

private:
    // The span is a view of the open list, which must not be empty when `inTurn` is set.
    [[nodiscard]] std::span<const int> offered() const
    {
        return places_.style.inTurn ? places_.open().first(1) : places_.open();
    }

    void fit(int index)
    {
        hints().hideRoundIndication();
        for (const int other : offered())
            if (other != index)
                places_.unmark(other);

        panel().letGo();
        tool().stopActions();
        tool().setPosition(kParked);
        // The place being filled still counts as open here, so a size of 1 means that nothing is
        // left to offer the item for.
        if (places_.open().size() > 1)
            panel().offerAgain();
        else
            panel().item().hide();
        places_.fill(index, panel());
    }

    Places places_;
};

class Placing : public Carry {
public:
    Placing(Sprites parts, Handling handling, Places places)
        : Carry(std::move(parts), std::move(handling)), places_(std::move(places))
    {
    }

    void begin() override { offerAll(); }

private:
    void taken(int index) override
    {
        hints().HideHandIndication();
        places_.mark(index);
    }

    [[nodiscard]] Rect goal(int index) const override { return places_[index].box(); }

    void delivered(int index) override
    {
        part(index).set(State::Finished);
        places_.fill(index, *this);
    }

    void released(int index) override { places_.unmark(index); }

    Places places_;
};

} // namespace

Action popFrom(float scale, Ease ease)
{
    // The first step takes no time. `popFrom(0.5f)` jumps to half size, then grows to full size
    // over 0.5.
    return sequence(scaleTo(0, scale), scaleTo(0.5f, 1, ease));
}

JobPtr fit(Sprites places, FitStyle style)
{
    return std::make_unique<Fitting>(Places(std::move(places), std::move(style)));
}

StagePtr putInPlace(Sprites parts, Sprites places, Handling handling, FitStyle style)
{
    return std::make_unique<Placing>(std::move(parts), std::move(handling),
                                     Places(std::move(places), std::move(style)));
}

} // namespace ombrevale
