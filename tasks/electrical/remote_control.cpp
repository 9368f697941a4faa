/*
 * Sets up the repair of a remote control in one constructor: the sprites of both sides are made at
 * once, while the work is queued as stages that play later in the order they were added. Front and
 * back follow the same path through clean and fitNewParts, with the tray collecting the old parts
 * in between and a turn of the remote between the sides. The back adds a cover, which CoverSlide
 * drags open before the batteries come out and shut after the new ones are in. Lists of sprites
 * are matched by index, so old part, place and new part must keep one order.
 */
#include "tasks/electrical/remote_control.h"

#include "engine/random.h"
#include "tasks/common/fitting.h"
#include "tasks/common/stroke.h"
#include "tasks/common/two_sides.h"

#include <fmt/core.h>

#include <numeric>

namespace ombrevale {
namespace {

constexpr float kRemoteY = 605.65f;

// Entry i belongs to the pictures numbered i + 1, for the old key and the new one alike. The
// length of this table sets kButtonCount, and with it the number of tray slots.
constexpr Vec2 kButtonPlaces[] = {
    {381.95f, 859.73f}, {325.63f, 760.71f}, {324.61f, 663.22f}, {433.15f, 663.99f}, {314.37f, 508.16f},
    {375.81f, 508.16f}, {442.37f, 508.16f}, {313.34f, 461.34f}, {377.86f, 461.34f}, {443.39f, 461.34f},
    {314.37f, 412.21f}, {377.86f, 412.21f}, {443.39f, 412.21f}, {376.83f, 362.31f},
};
constexpr int kButtonCount = std::size(kButtonPlaces);

/// Where the new keys wait, in two rows.
constexpr Vec2 kTraySlots[kButtonCount] = {
    {152.58f, 187.3f},  {231.42f, 185.76f}, {307.2f, 174.25f},  {386.05f, 174.25f}, {462.85f, 182.69f},
    {556.03f, 185},     {638.98f, 187.3f},  {152.58f, 116.68f}, {231.42f, 113.61f}, {306.18f, 113.61f},
    {387.07f, 113.61f}, {470.02f, 112.84f}, {563.2f, 115.91f},  {649.22f, 114.37f},
};

constexpr Placement kWebs[] = {
    {"LVR_Remote_Web_1.png", {344.06f, 491.27f}},
    {"LVR_Remote_Web_2.png", {400.38f, 662.45f}},
    {"LVR_Remote_Web_2.png", {433.15f, 515.07f}},
    {"LVR_Remote_Web_2.png", {407.55f, 443.68f}},
};

constexpr Placement kSmudges[] = {
    {"LVR_Remote_TowelDirt_1.png", {358.4f, 582.62f}},  {"LVR_Remote_TowelDirt_2.png", {411.65f, 556.52f}},
    {"LVR_Remote_TowelDirt_3.png", {350.21f, 702.37f}}, {"LVR_Remote_TowelDirt_4.png", {435.2f, 356.94f}},
    {"LVR_Remote_TowelDirt_5.png", {318.46f, 356.94f}},
};

constexpr Placement kFrontDust[] = {
    {"LVR_Remote_BrushDirt_1.png", {329.73f, 816.74f}}, {"LVR_Remote_BrushDirt_1.png", {412.67f, 594.9f}},
    {"LVR_Remote_BrushDirt_2.png", {323.58f, 747.66f}}, {"LVR_Remote_BrushDirt_2.png", {379.9f, 628.68f}},
    {"LVR_Remote_BrushDirt_3.png", {379.9f, 834.4f}},   {"LVR_Remote_BrushDirt_4.png", {455.68f, 873.55f}},
    {"LVR_Remote_BrushDirt_5.png", {305.15f, 868.94f}},
};

// Entries 4 to 6 of the front's dust, pictures 3, 4 and 5, lie at the same points on the back.
// Reordering kFrontDust changes what is borrowed here.
constexpr Placement kBackDust[] = {
    {"LVR_Remote_BrushDirt_4.png", {456.7f, 339.29f}, {.flipY = true}},
    {"LVR_Remote_BrushDirt_5.png", {311.3f, 341.59f}, {.flipY = true}},
    kFrontDust[4],
    kFrontDust[5],
    kFrontDust[6],
};

constexpr Foam kSmallFoam{.scale = {0.7f, 0.7f}};

constexpr StainPlacement kFrontStains[] = {
    {{"LVR_Remote_SprayDirt_1.png", {282.62f, 697.76f}}, kEdgeFoam},
    {{"LVR_Remote_SprayDirt_2.png", {476.16f, 604.88f}}, kEdgeFoam},
    {{"LVR_Remote_SprayDirt_3.png", {372.74f, 516.61f}}, kSmallFoam},
    {{"LVR_Remote_SprayDirt_3.png", {440.32f, 416.82f}}, kSmallFoam},
    {{"LVR_Remote_SprayDirt_4.png", {318.46f, 469.78f}}, kSmallFoam},
    {{"LVR_Remote_SprayDirt_4.png", {378.88f, 419.12f}}, kSmallFoam},
    {{"LVR_Remote_SprayDirt_4.png", {448.51f, 515.84f}}, kSmallFoam},
    {{"LVR_Remote_SprayDirt_5.png", {309.25f, 412.98f}}, kSmallFoam},
};
constexpr StainPlacement kBackStains[] = {kFrontStains[0], kFrontStains[1]};

constexpr Placement kOldBatteries[] = {
    {"LVR_RemoteDamageBattery_1.png", {350.21f, 489.74f}},
    {"LVR_RemoteDamageBattery_2.png", {418.82f, 496.95f}},
};
// The new batteries belong exactly where the old ones lay, so the positions are taken from
// kOldBatteries and follow any change there.
constexpr Placement kBatteryPlaces[] = {
    {"LVR_RemoteNewBattery_1.png", kOldBatteries[0].position, {.hidden = true}},
    {"LVR_RemoteNewBattery_2.png", kOldBatteries[1].position, {.hidden = true}},
};
// These are placed with an empty scale, and fitNewParts grows them to 1 when their turn comes.
constexpr Placement kNewBatteries[] = {
    {"LVR_RemotePnlBattery.png", {370.69f, 185.76f}, {.scale = {}}},
    {"LVR_RemotePnlBattery.png", {397.31f, 128.19f}, {.scale = {}}},
};

/// One way that the battery cover is dragged.
struct CoverPath {
    // Where the pointing hand ends its stroke. It is a hint alone: the drop is judged by the
    // arrow's box, and the cover then jumps to `rest`.
    Vec2 handGoal;
    Vec2 arrow;
    Vec2 rest;
};

constexpr Vec2 kCoverHome{384, 485.13f};
// The hand strokes 200 to the left, from x = 384 to 184, while the cover comes to rest further on,
// at x = 147.46. Closing has no start of its own, since the hand sets out from wherever the cover
// lies.
constexpr CoverPath kOpening{kCoverHome - Vec2{200, 0}, {144.38f, 500.49f}, {147.46f, 504.32f}};
constexpr CoverPath kClosing{kCoverHome, {380.93f, 554.22f}, kCoverHome};

/// The stage in which the cover is dragged to the arrow.
class CoverSlide : public Carry {
public:
    CoverSlide(Sprite& batteryCover, CoverPath path) : Carry({&batteryCover}, {.releaseSound = true}), path_(path) {}

    void begin() override
    {
        offerAll();
        showTheWay();
    }

private:
    void showTheWay() const { hints().oneWayHandIndication(part(0).position(), path_.handGoal); }

    void taken(int) override
    {
        // The two hints take turns: the hand shows while the cover lies still, the arrow while it
        // is held.
        hints().HideHandIndication();
        hints().showArrowIndication(path_.arrow);
    }

    // The target is the box of the arrow on show, so taken() must have placed the arrow for this
    // path before the box means anything.
    [[nodiscard]] Rect goal(int) const override { return hints().hintArrow.box(); }

    void delivered(int) override
    {
        hints().HideArrowIndication();
        // The cover may be dropped anywhere in the arrow's box. Setting it to `rest` gives the
        // next slide a known starting point.
        part(0).setPosition(path_.rest);
        sparkleAt(part(0));
        finish();
    }

    void released(int) override { hints().HideArrowIndication(); }
    void returned(int) override { showTheWay(); }

    CoverPath path_;
};

/// The minimal standard generator takes its seed modulo 2^31 - 1, and 1 for a multiple of that.
std::array<int, kButtonCount> shuffledSlots()
{
    std::array<int, kButtonCount> slotOrder{};
    std::iota(slotOrder.begin(), slotOrder.end(), 0);
    // One draw from the engine's generator seeds a local one, which then makes the whole shuffle.
    std::minstd_rand generator(engine().random().next());
    // A Fisher-Yates shuffle: place i is swapped with a random place from i to the end. With 14
    // slots the first pass picks among 14 and the last, i = 12, between 2. The result is a
    // permutation, so no two keys share a tray slot.
    for (std::size_t i = 0; i + 1 < slotOrder.size(); ++i)
        std::swap(slotOrder[i], slotOrder[i + generator() % (slotOrder.size() - i)]);
    return slotOrder;
}

/// The tray lies over both sides of the remote, so a part in the hand must be drawn over everything.
Handling overTheTray(const Sprites& parts)
{
    // The callbacks hold their own copy of the list of pointers, because the caller's list is a
    // local that is gone by the time the stage plays. Release must set the global Z back to 0, or
    // the part would stay above everything.
    return {.takeSound = TapButton,
            .onTake = [parts](int i) { parts[i]->setGlobalZ(5); },
            .onRelease = [parts](int i) { parts[i]->setGlobalZ(0); }};
}

void landButton(Sprite& button, int)
{
    button.run(tumbleInTray());
}

void landBattery(Sprite& battery, int index)
{
    // The shift is relative to where the battery lies when this is called. Two batteries dropped
    // on one spot end up 100 apart, the first to the left and the second to the right.
    battery.setPosition(battery.position() + Vec2{index == 0 ? -50.0f : 50.0f, 0});
}

} // namespace

LVR_RemoteRepair::LVR_RemoteRepair() : TaskScene({.doneSlot = 2, .backdrop = "LVR_CommonPopup_BG1.png"})
{
    // The turn is queued between the two calls, so the back's stages wait behind it although the
    // back's sprites already exist.
    const TwoSides sides(*this);
    const Tray tray(*this);
    workOnFront(sides.frontLayer, tray);
    addStage(sides.turnOver({.locksWhileFading = true, .ease = Ease::BackOut}));
    workOnBack(sides.backLayer, tray);
}

void LVR_RemoteRepair::workOnFront(Layer& front, Tray tray)
{
    workOn(front);
    createSprite(front, "LVR_FrontRemote.png", centred(kRemoteY));
    // Mixes up which slot a key waits in. The key's number, and so its proper place, stays i.
    const auto slotOrder = shuffledSlots();
    Sprites oldButtons;
    Sprites buttonHints;
    Sprites trayButtons;
    for (int i = 0; i < kButtonCount; ++i) {
        const std::string newButton = fmt::format("LVR_RemoteNewButton_{}.png", i + 1);
        oldButtons.push_back(&createSprite(front, fmt::format("LVR_RemoteOldButton_{}.png", i + 1), kButtonPlaces[i]));
        // Hidden copy of the new key at its proper place, which serves as the target for the tray
        // key of the same index.
        buttonHints.push_back(&place(front, {newButton, kButtonPlaces[i], {.hidden = true}}));
        trayButtons.push_back(&place(front, {newButton, kTraySlots[slotOrder[i]], {.scale = {}}}));
    }

    clean(front, kFrontStains, kFrontDust);
    addStage(collectIn(tray, oldButtons,
                       {.handling = overTheTray(oldButtons), .entry = Ease::ElasticIn, .land = landButton}));
    fitNewParts(trayButtons, buttonHints);
}

void LVR_RemoteRepair::workOnBack(Layer& back, Tray tray)
{
    workOn(back);
    createSprite(back, "LVR_BackRemote.png", centred(kRemoteY));
    const Sprites oldBatteries = placeAll(back, kOldBatteries);
    const Sprites batteryHints = placeAll(back, kBatteryPlaces);
    Sprite& batteryCover = createSprite(back, "LVR_RemoteDhakan.png", kCoverHome);
    const Sprites panelBatteries = placeAll(back, kNewBatteries);

    clean(back, kBackStains, kBackDust);
    addStage(std::make_unique<CoverSlide>(batteryCover, kOpening));
    addStage(collectIn(tray, oldBatteries,
                       {.handling = overTheTray(oldBatteries),
                        .entry = Ease::ElasticIn,
                        .land = landBattery,
                        .ringsAfterLanding = false}));
    fitNewParts(panelBatteries, batteryHints);
    addStage(std::make_unique<CoverSlide>(batteryCover, kClosing));
    // Queued after the closing slide, so the cover is home by then. Hidden any earlier, the new
    // batteries would vanish while the compartment is open.
    addStep([batteryHints] {
        for (Sprite* battery : batteryHints)
            battery->hide();
    });
}

void LVR_RemoteRepair::clean(Layer& side, std::span<const StainPlacement> stains, std::span<const Placement> dust)
{
    // Stains and dust differ from side to side and are passed in, whereas smudges and webs come
    // from the same tables for both.
    const Stains sprayDirts = placeStains(side, stains);
    const Sprites brushDirts = placeAll(side, dust);
    const Sprites towelDirts = placeAll(side, kSmudges);
    const Sprites webs = placeAll(side, kWebs);

    const Tool towel = kTowel.fromLeft(centred(144)).takenAtFinger();
    addStage(kWebCleaner.fromLeft(centred(144)), sweep(webs));
    addStage(towel, rub(towelDirts, {.sound = kTowelSound}));
    addStage(kBrush.fromLeft(centred(147)).takenAtFinger(), scrub(brushDirts));
    addStage(kSpray.fromLeft(centred(210)).takenAtFinger(), spray(sprayDirts));
    // The same stains are sprayed first and wiped here, so this stage must stay behind the
    // spraying. The wider reach applies to this stage's copy of the towel and leaves the earlier
    // rubbing as it was.
    addStage(towel.reaching({0, 80, 100, 100}), wipe(sprayDirts));
}

void LVR_RemoteRepair::fitNewParts(const Sprites& parts, const Sprites& places)
{
    // Neither list may be empty, as the first of each is used for the hint. The list of parts and
    // the pointer to the first place are copied, since the references would not outlast the
    // constructor.
    addStage(scripted([this, parts, firstPlace = places.front()](const Callback& done) {
        for (Sprite* part : parts)
            part->run(scaleTo(kSlide, 1, Ease::BackOut));
        // Input stays locked for as long as the parts grow. The hand then points from the first
        // part to its place, and `done` lets the dragging stage begin.
        lockInput(kSlide, [this, from = parts.front()->position(), to = firstPlace->position(), done] {
            indication.oneWayHandIndication(from, to);
            done();
        });
    }));
    addStage(putInPlace(parts, places, {.carryZ = 10, .takeSound = TapButton, .releaseSound = true},
                        {.blink = {.high = 250}, .praise = Praise::Last}));
}

} // namespace ombrevale
