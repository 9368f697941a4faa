/*
 * Queues the repair of a switchboard: the fire is put out, the dirt rubbed off, the old screws and
 * modules removed, the wires mended, and then new modules and screws go in. Most stages use
 * ready-made jobs; the extinguisher and the screwdriver have their own. Screwing holds the list of
 * screws still to do and the round trip from panel to screw and back, while Unscrewing and
 * ScrewingIn add what happens at the screw and clear their props away at the end. The order of the
 * stages matters, because the tray and the places of modules and screws are used more than once.
 */
#include "tasks/electrical/television_switchboard.h"

#include "engine/random.h"
#include "tasks/common/fitting.h"
#include "tasks/common/stroke.h"
#include "tasks/common/tray.h"
#include "tasks/common/wire_game.h"

#include <fmt/core.h>

namespace ombrevale {
namespace {

// Serves the old modules, the hidden places for the new ones and the pictures of the new modules'
// tools, so index i means the same module throughout.
constexpr Placement kModules[] = {
    {"LVR_SPopup_SwitchBoardSlot_1.png", {422.91f, 595.67f}},
    {"LVR_SPopup_SwitchBoardSlot_2.png", {571.39f, 595.67f}},
};
/// Old and new modules share their pictures.
constexpr Color kScorched{176, 150, 128};

constexpr Vec2 kFire{520.19f, 588.76f};
constexpr Vec2 kNozzle{16.72f, 337.4f};
constexpr float kExtinguisherScale = 0.8f;

constexpr std::string_view kDirtyScrew = "LVR_SPopup_DirtScrew.png";
// The old screws sit at these points and the new ones go back to them.
constexpr Vec2 kScrews[] = {{397.31f, 658.61f}, {457.73f, 536.56f}, {634.88f, 651.71f}, {512, 536.56f}};
// Measured within the plate's own picture. There must be one point for each entry of kScrews,
// since the screws on the plate are counted off by the number done.
constexpr Vec2 kScrewsOnPlate[] = {{46.04f, 48.53f}, {79.83f, 66.19f}, {115.67f, 51.6f}, {80.85f, 33.18f}};
constexpr int kScrewCount = std::size(kScrews);

/// From the first picture of the screwdriver to the last, a screw comes out on its tip.
constexpr std::string_view kBareDriver = "LVR_Spoup_UseScrewDriver_Anim_1.png";
constexpr std::string_view kLoadedDriver = "LVR_Spoup_UseScrewDriver_Anim_6.png";
constexpr int kDriverFrames = 6;
// Added to the screw's position to seat the screwdriver: for the screw at x = 397.31 the tool
// stands at x = 497.31.
constexpr Vec2 kDriverFromScrew{100, 0};

constexpr Tool kExtinguisher{.item = "LVR_SPopup_PnlFromSpray.png",
                             .picture = "LVR_Spoup_UseFormSpray_1.png",
                             .reach = {-50, 80, 40, 30},
                             .scale = kExtinguisherScale,
                             .itemScale = kExtinguisherScale};
constexpr Tool kScrewdriver{"LVR_SPopup_Pnl_ScrewDriver.png", kBareDriver};
constexpr Tool kNewModules[] = {
    newPart("LVR_SPopup_PnlPlugSlot_1.png", kModules[0].picture),
    newPart("LVR_SPopup_PnlPlugSlot_2.png", kModules[1].picture),
};
constexpr float kNewModuleY[] = {150.45f, 158.13f};

constexpr int kCarryZ = 10;

/// How every tool of this task comes in and is taken.
Tool offeredAt(Vec2 slot, const Tool& tool)
{
    return tool.fromRight(slot).takenAtFinger().with(&Tool::z, kCarryZ);
}

/// Letting go of any tool here cuts off every sound.
void hush()
{
    engine().audio().stopAllEffects();
}

// The result keeps the order of `points`, and the jobs rely on that when they pick a screw by
// number.
Sprites placeScrews(Node& parent, std::string_view picture, std::span<const Vec2> points, Pose pose = {})
{
    Sprites screws;
    for (const Vec2 point : points)
        screws.push_back(&place(parent, {picture, point, pose}));
    return screws;
}

enum class Turning { Out, In };

Action turnScrew(Turning way)
{
    std::vector<PicturePtr> frames;
    for (int i = 1; i <= kDriverFrames; ++i)
        frames.push_back(loadFrames({fmt::format("LVR_Spoup_UseScrewDriver_Anim_{}.png", i)}).front());
    // Out plays the pictures 1 to 6 and ends with a screw on the tip; In plays 6 to 1 and ends
    // with a bare one.
    if (way == Turning::In)
        std::ranges::reverse(frames);
    return animate(std::move(frames), 0.2f);
}

/// The extinguisher's job: the fire dies down for as long as the foam falls on the module that burns.
class Extinguishing : public Job {
public:
    // The module is kept by reference and must outlive the job.
    explicit Extinguishing(const Sprite& burning) : burning_(burning) {}

    void onTake() override
    {
        hiss_.start("FormSpraySFX.mp3");
        hints().showArrowIndication(kFire + Vec2{0, 50});
    }

    void onMove() override
    {
        // Progress is made per call, not by the clock: a move that reaches the module takes one
        // step off both fire and smoke, and a move elsewhere changes nothing.
        if (!panel().reaches(burning_.box()))
            return;
        hints().HideArrowIndication();
        kRubPace.nudge(*boardFire);
        kRubPace.nudge(*boardSmoke);
        // The fire's opacity alone decides the end. The smoke is nudged at the same pace but not
        // tested.
        if (boardFire->opacity() > kRubPace.limit)
            return;
        hiss_.stopAllEffects();
        boardFire->stop();
        boardSmoke->stop();
        sparkleAt(*boardSmoke);
        panel().leave(Exit::Usual);
    }

    void onRelease() override { hiss_.stopAllEffects(); }

private:
    void build() override
    {
        boardFire = &placeEmitter(panel().board(), "LVR_PopBordFirePart.plist", kFire, {.running = true});
        boardSmoke = &placeEmitter(panel().board(), "LVR_PopBordSmokePart.plist", kFire, {.running = true});
        // Fixed to the tool rather than the board, so the foam follows the extinguisher; kNozzle
        // is a point in the tool's own picture.
        placeEmitter(tool(), "LVR_FormSprayPart.plist", kNozzle, {.running = true});
    }

    const Sprite& burning_;
    Emitter* boardFire = nullptr;
    Emitter* boardSmoke = nullptr;
    LoopingSound hiss_;
};

/// What the screwdriver's two jobs share. Brought to a screw it works by itself, and goes back to the panel for the
/// next one.
class Screwing : public Job {
public:
    void onRelease() override { hush(); }

protected:
    explicit Screwing(Sprites screws) : open_(std::move(screws)) {}

    // A screw counts as done from the moment engage() takes it off the list, before its animation
    // has played. With four screws the count is 0 before the first is engaged and 1 straight
    // after. The job must be given exactly kScrewCount screws for this to hold.
    [[nodiscard]] int screwsDone() const { return kScrewCount - static_cast<int>(open_.size()); }

    void showRings() const
    {
        // Ring numbers follow the screws still left, so the same number may mean another screw
        // after one is done.
        for (int i = 0; i < std::ssize(open_); ++i)
            panel().showRing(i, *open_[i]);
    }

    /// Sets the screwdriver on the screw that it reaches, if there is one.
    [[nodiscard]] Sprite* engage()
    {
        const auto reached = std::ranges::find_if(open_, [this](Sprite* s) { return panel().reaches(s->box()); });
        if (reached == open_.end())
            return nullptr;
        Sprite* screw = *reached;
        // The pointer is copied out first, because erasing invalidates the iterator. Off the list,
        // this screw gets no further ring and cannot be engaged twice.
        open_.erase(reached);
        hints().hideRoundIndication();
        // The tool is taken out of the player's hand before it is moved, as from here on the
        // animation steers it.
        panel().letGo();
        tool().setPosition(screw->position() + kDriverFromScrew);
        return screw;
    }

    [[nodiscard]] Action goHome()
    {
        // The list is looked at when the tool arrives, not when this action is built. With four
        // screws the tool is offered again after the first three trips, and the fourth ends the
        // job.
        return panel().flyHome([this] {
            if (!open_.empty()) {
                panel().offerAgain();
                return;
            }
            clearAway();
            appritiation();
            panel().finish();
        });
    }

    // Called once the last screw is done, before the praise, to remove the props of the derived
    // job.
    virtual void clearAway() = 0;

private:
    Sprites open_;
};

/// Each old screw is taken out and dropped into the tray, which comes for it and goes again.
class Unscrewing : public Screwing {
public:
    Unscrewing(Sprites dirtyScrews, Tray tray) : Screwing(std::move(dirtyScrews)), tray_(tray)
    {
        Random& random = engine().random();
        for (int i = 0; i < kScrewCount; ++i) {
            // The spot is within the tray's picture. As children of the tray the dropped screws
            // ride in and out with it, and they stay hidden until their turn.
            const Vec2 spot{static_cast<float>(random.between(80, 150)), static_cast<float>(random.between(35, 50))};
            trayScrews.push_back(&place(tray.sprite, {kDirtyScrew, spot, {.hidden = true}}));
        }
    }

    void onTake() override { showRings(); }

    void onMove() override
    {
        Sprite* screw = engage();
        if (!screw)
            return;
        tray_.enter();
        // The real screw is hidden once the animation shows it on the tip. The tool then carries
        // it over the tray, tilts, drops it and waits half a second. The tray's exit is started
        // from a call, so it does not hold up the flight home.
        tool().run(sequence(unscrewAnimation, call([screw] { screw->hide(); }),
                            moveTo(kSlide, Tray::kHome + Vec2{50, 100}), rotateBy(0.5f, -75),
                            call([this] { dropScrew(); }), delay(0.5f),
                            call([this] { tray_.sprite.run(moveTo(0.2f, Tray::kHome + kOffStage)); }),
                            together(rotateTo(kSlide, 0), goHome())));
    }

private:
    void dropScrew()
    {
        // The unscrewing animation ended on the loaded picture, so the tip has to be bared by hand
        // here.
        tool().setPicture(kBareDriver);
        // engage() has already counted this screw, hence the minus one: the first screw uses entry
        // 0 and the fourth entry 3.
        Sprite& dropped = *trayScrews[screwsDone() - 1];
        dropped.show();
        dropped.run(
            sequence(together(hop(0.3f, 20), rotateBy(0.3f, -45)), together(hop(0.3f, 10), rotateBy(0.3f, 45))));
        sparkleAt(dropped);
    }

    void clearAway() override
    {
        // The next stage collects the old modules in this same tray, which should come back
        // without the screws.
        for (Sprite* screw : trayScrews)
            screw->hide();
    }

    Tray tray_;
    Sprites trayScrews;
    const Action unscrewAnimation = turnScrew(Turning::Out);
};

/// Each new screw is fetched from a plate first. It stays on the tip when the screwdriver is let go of.
class ScrewingIn : public Screwing {
public:
    explicit ScrewingIn(const Sprites& newScrews) : Screwing(newScrews) {}

    void onEnter() override
    {
        screwPlate->run(sequence(moveTo(kSlide, plateHome_), call([this] {
                                     // The screwdriver may have been taken while the plate was
                                     // still sliding in; the hand then has nothing to point from
                                     // and is left out.
                                     if (panel().item().visible())
                                         hints().oneWayHandIndication(panel().item().position(), plateHome_);
                                 })));
    }

    void onTake() override
    {
        hints().HideHandIndication();
        // A picked screw survives a release, so a loaded screwdriver is sent to the holes again
        // and a bare one to the plate.
        if (screwPicked)
            showRings();
        else
            hints().showArrowIndication(plateHome_ + Vec2{0, 100});
    }

    void onMove() override
    {
        // With a screw on the tip the plate is ignored, so no second one can be picked up.
        if (!screwPicked && panel().reaches(Rect::at(screwPlate->position(), {20, 20})))
            pickScrew();
        // A bare screwdriver passes over the holes without effect, because engage() is not even
        // asked.
        Sprite* screw = screwPicked ? engage() : nullptr;
        if (!screw)
            return;
        // Cleared before the trip home, so that the next take points to the plate again. The
        // animation itself ends on the bare picture.
        screwPicked = false;
        tool().run(sequence(screwInAnimation, call([screw] {
                                screw->show();
                                sparkleAt(*screw);
                            }),
                            goHome()));
    }

    void onRelease() override
    {
        hints().HideArrowIndication();
        Screwing::onRelease();
    }

private:
    void build() override
    {
        // The plate waits off stage until onEnter() slides it in, and its screws travel with it as
        // children.
        screwPlate = &createSprite(panel().board(), "LVR_Screw_Plate.png", plateHome_ + kOffStage);
        plateScrews = placeScrews(*screwPlate, "LVR_SPopup_PnlSkrew.png", kScrewsOnPlate);
    }

    void pickScrew()
    {
        screwPicked = true;
        tool().setPicture(kLoadedDriver);
        // Unlike in dropScrew(), the screw in hand is not yet counted, so the number done is the
        // index itself: 0 for the first and 3 for the last.
        plateScrews[screwsDone()]->hide();
        hints().HideArrowIndication();
        showRings();
    }

    // It came from home plus kOffStage and moves by the opposite amount, so it leaves on the other
    // side.
    void clearAway() override { screwPlate->run(moveBy(kSlide, -kOffStage)); }

    const Vec2 plateHome_{designCentre().x - 100, Tray::kHome.y};
    Sprite* screwPlate = nullptr;
    Sprites plateScrews;
    bool screwPicked = false;
    const Action screwInAnimation = turnScrew(Turning::In);
};

void shrinkIntoTray(Sprite& oldModule, int)
{
    oldModule.run(together(tumbleInTray(), scaleTo(kSlide, 0.5f)));
}

} // namespace

LVR_SwitchBoardRepair::LVR_SwitchBoardRepair() : TaskScene({.doneSlot = 3, .backdrop = "LVR_CommonPopup_BG1.png"})
{
    createSprite(popupFrame, "LVR_SPopup_SwitchBoard.png", kOpeningCentre);
    Sprite& boardWire = createSprite(popupFrame, "LVR_SPopup_BoardWire_1.png", {500.74f, 527.57f});
    const Sprites oldModules = placeAll(*this, kModules);
    // Hidden twins of the old modules, shown again when the new ones are fitted.
    const Sprites slotHints = placeAll(*this, kModules);
    for (Sprite* oldModule : oldModules)
        oldModule->setColor(kScorched);
    for (Sprite* hint : slotHints)
        hint->hide();
    Sprite& boardDirt = createSprite(*this, "LVR_SPopup_Dirt.png", {377.86f, 597.97f});
    const Sprites dirtyScrews = placeScrews(*this, kDirtyScrew, kScrews);
    const Sprites newScrews = placeScrews(*this, "LVR_SPopup_NewScrew.png", kScrews, {.hidden = true});
    const Tray tray(*this);

    // The fire belongs to the second module, so that is the one the foam must reach.
    addStage(offeredAt(centred(257.15f), kExtinguisher), std::make_unique<Extinguishing>(*oldModules[1]));
    addStage(offeredAt(centred(142.01f), kTowel), rub({&boardDirt}, {.sound = kTowelSound, .onRelease = hush}));
    addStage(offeredAt(centred(153.52f), kScrewdriver).reaching({-120, 30, 50, 50}),
             std::make_unique<Unscrewing>(dirtyScrews, tray));
    addStage(
        collectIn(tray, oldModules, {.handling = {.reach = kWideReach, .carryZ = kCarryZ}, .land = shrinkIntoTray}));
    rewire(boardWire);
    // One stage per module, so the first must be in place before the second is offered.
    for (const int i : {0, 1})
        addStage(offeredAt(centred(kNewModuleY[i]), kNewModules[i]).reaching({0, 80, 20, 20}),
                 fit({slotHints[i]}, {.blink = {.low = 50}, .onRelease = hush}));
    addStage(offeredAt({546.82f, 153.52f}, kScrewdriver).reaching({-120, 30, 40, 40}),
             std::make_unique<ScrewingIn>(newScrews));
}

void LVR_SwitchBoardRepair::rewire(Sprite& boardWire)
{
    addStage(tapOn(boardWire, {574.46f, 571.11f}, [this](const Callback& done) {
        // `done` is called straight away rather than after the second, so the wire panel opens
        // while input is still locked.
        lockInput(1);
        done();
    }));
    // The picture changes as the last wire is mended, and the sparkle follows as a step of its own
    // once this stage is over.
    addStage(mendWires({.onMended = [&boardWire] { boardWire.setPicture("LVR_SPopup_BoardWire_2.png"); }}));
    addStep([&boardWire] { sparkleAt(boardWire); });
}

} // namespace ombrevale
