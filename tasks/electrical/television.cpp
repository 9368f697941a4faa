/*
 * Queues the repair of a television, front first and then, after a turn, the back. The front is
 * sprayed, wiped and swept, and after that its screen flies off in four parts that the player
 * drags home again. The back goes through five cleaning stages and has nothing to fit. The sprites
 * of both sides are made in the constructor, and the queued stages hold copies of the lists of
 * pointers to them.
 */
#include "tasks/electrical/television.h"

#include "tasks/common/fitting.h"
#include "tasks/common/stroke.h"
#include "tasks/common/two_sides.h"

namespace ombrevale {
namespace {

constexpr float kSetY = 618.7f;

/// The two layers over the whole set that make it look broken.
constexpr Placement kDamage[] = {
    {"LVR_Popup_FrontTV_2.png", {386.05f, 621.77f}},
    {"LVR_Popup_FrontTV_3.png", {374.78f, 628.68f}},
};

// Placed twice over, once as the spots to fill and once as the parts that move, so every part
// starts out exactly on its own spot.
constexpr Placement kParts[] = {
    {"LVR_Popup_FrontTV_SetPart_1.png", {367.62f, 689.32f}},
    {"LVR_Popup_FrontTV_SetPart_2.png", {195.58f, 602.58f}},
    {"LVR_Popup_FrontTV_SetPart_3.png", {478.21f, 655.54f}},
    {"LVR_Popup_FrontTV_SetPart_4.png", {384, 525.82f}},
};
// Entry i is where part i of kParts lies on the worktop, so this table needs at least as many
// entries as that one.
constexpr Vec2 kPartHomes[] = {{137.22f, 134.33f}, {328.7f, 173.48f}, {467.97f, 154.29f}, {654.34f, 144.31f}};

/// A part lies small on the worktop; its place is smaller still, so it must be brought to the very spot.
constexpr float kLyingScale = 0.2f;
constexpr float kPlaceScale = 0.1f;
/// The parts share their pictures with their places, and are dark until they come off the dead screen.
constexpr Color kUnlit{120, 114, 150};

constexpr Foam kSmallFoam{.scale = {0.9f, 0.9f}};

constexpr StainPlacement kFrontStains[] = {
    {{"LVR_Popup_FrontTV_SprayDirt_1.png", {205.82f, 760.71f}}, {.offset = {30, 0}}},
    {{"LVR_Popup_FrontTV_SprayDirt_2.png", {148.48f, 601.81f}}, {.scale = {1, 1.2f}, .offset = {0, 30}}},
    {{"LVR_Popup_FrontTV_SprayDirt_3.png", {570.37f, 485.9f}}, {.scale = {1.35f, 1}}},
    {{"LVR_Popup_FrontTV_SprayDirt_4.png", {142.34f, 757.64f}}, kSmallFoam},
    {{"LVR_Popup_FrontTV_SprayDirt_5.png", {645.12f, 637.89f}}, kEdgeFoam},
};

constexpr Placement kFrontWebs[] = {
    {"LVR_Popup_FrontTV_TowelDirt_1.png", {283.65f, 539.63f}},
    {"LVR_Popup_FrontTV_TowelDirt_2.png", {544.77f, 733.84f}},
    {"LVR_Popup_FrontTV_TowelDirt_3.png", {476.16f, 577.25f}},
};

// The back has its own tables throughout; nothing here is shared with the front but the foam
// styles.
constexpr StainPlacement kBackStains[] = {
    {{"LVR_Popup_BackTV_SprayDirt_1.png", {144.38f, 770.69f}}, kSmallFoam},
    {{"LVR_Popup_BackTV_SprayDirt_2.png", {650.24f, 646.33f}}, kEdgeFoam},
};

constexpr Placement kBackDust[] = {
    {"LVR_Popup_BackTV_BrushDirt_1.png", {270.34f, 645.57f}}, {"LVR_Popup_BackTV_BrushDirt_1.png", {499.71f, 645.57f}},
    {"LVR_Popup_BackTV_BrushDirt_2.png", {271.36f, 746.89f}}, {"LVR_Popup_BackTV_BrushDirt_3.png", {317.44f, 680.11f}},
    {"LVR_Popup_BackTV_BrushDirt_4.png", {496.64f, 563.43f}}, {"LVR_Popup_BackTV_BrushDirt_4.png", {527.36f, 562.66f}},
    {"LVR_Popup_BackTV_BrushDirt_4.png", {496.64f, 585.69f}}, {"LVR_Popup_BackTV_BrushDirt_4.png", {538.62f, 531.19f}},
};

constexpr Placement kBackSmudges[] = {
    {"LVR_Popup_BackTV_TowelDirt_1.png", {579.58f, 500.49f}},
    {"LVR_Popup_BackTV_TowelDirt_2.png", {506.88f, 746.89f}},
    {"LVR_Popup_BackTV_TowelDirt_3.png", {221.18f, 545.78f}},
};

constexpr std::string_view kSpider = "LVR_Popup_BackTV_Spider.png";
constexpr Placement kBackSpiders[] = {
    {kSpider, {156.67f, 759.94f}}, {kSpider, {270.34f, 661.69f}}, {kSpider, {501.76f, 659.38f}},
    {kSpider, {159.74f, 504.32f}}, {kSpider, {605.18f, 504.32f}},
};

Tool towel()
{
    return kTowel.fromLeft(centred(144)).takenAtFinger();
}

// Used when a part first comes off the screen and again when it is let go of. A completed whole
// turn ends at the angle it began at, so the part lies straight however often it is dropped.
Action spinDown()
{
    return together(rotateBy(kSlide, -360), scaleTo(kSlide, kLyingScale));
}

} // namespace

LVR_TVRepairing::LVR_TVRepairing() : TaskScene({.doneSlot = 0, .backdrop = "LVR_CommonPopup_BG1.png"})
{
    const TwoSides sides(*this);
    workOnFront(sides.frontLayer);
    addStage(sides.turnOver({.pause = 1, .nextStageAfter = 1}));
    workOnBack(sides.backLayer);
}

void LVR_TVRepairing::workOnFront(Layer& front)
{
    workOn(front);
    createSprite(front, "LVR_Popup_FrontTV_1.png", centred(kSetY));
    const Sprites damage = placeAll(front, kDamage);
    const Sprites setParts = placeAll(front, kParts);
    const Sprites partCopies = placeAll(front, kParts);
    const Stains frontSprayDirts = placeStains(front, kFrontStains);
    const Sprites frontWebDirts = placeAll(front, kFrontWebs);

    addStage(kSpray.fromLeft(centred(197)).takenAtFinger(), spray(frontSprayDirts));
    // Takes the same stains that were just sprayed, so the two stages must keep this order.
    addStage(towel(), wipe(frontSprayDirts));
    addStage(kWebCleaner.fromLeft(centred(147)), sweep(frontWebDirts));
    pieceScreenTogether(partCopies, setParts);
    addStep([damage, setParts] {
        // The damage layers and three of the four spots fade together in half a second. Spot 0 is
        // left out on purpose of this list and stays in view.
        for (Sprite* sprite : {damage[0], damage[1], setParts[1], setParts[2], setParts[3]})
            sprite->run(fadeOut(0.5f));
    });
}

void LVR_TVRepairing::pieceScreenTogether(Sprites parts, const Sprites& places)
{
    // This runs while the scene is being built, long before the screen comes apart, so the spots
    // are hidden and the parts dark from the start.
    for (Sprite* spot : places) {
        spot->setScale(kPlaceScale);
        spot->hide();
    }
    for (Sprite* part : parts)
        part->setColor(kUnlit);
    addStage(scripted([this, parts](Callback done) {
        playSFX(kToolEndSound);
        // The tint to white undoes kUnlit on the way down, so a part reaches the worktop in its
        // true colours.
        for (int i = 0; i < std::ssize(parts); ++i)
            parts[i]->run(together(spinDown(), moveTo(kSlide, kPartHomes[i]), tintTo(kSlide, kWhite)));
        // Waits exactly as long as the flight takes, so that dragging begins when the parts have
        // landed.
        after(kSlide, std::move(done));
    }));
    // A part grows from 0.2 to full size in the hand and shrinks back with a spin when let go. The
    // settling growth to 1 undoes kPlaceScale; without it the fitted piece would stay at a tenth
    // of its size.
    addStage(putInPlace(parts, places,
                        {.releaseSound = true,
                         .onTake = [parts](int i) { parts[i]->run(scaleTo(0.2f, 1)); },
                         .onRelease = [parts](int i) { parts[i]->run(spinDown()); }},
                        {.marking = Marking::None, .settle = scaleTo(0.3f, 1), .praise = Praise::Last}));
}

void LVR_TVRepairing::workOnBack(Layer& back)
{
    workOn(back);
    createSprite(back, "LVR_Popup_BackTV.png", centred(kSetY));
    const Stains backSprayDirts = placeStains(back, kBackStains);
    const Sprites backBrushDirts = placeAll(back, kBackDust);
    const Sprites backTowelDirts = placeAll(back, kBackSmudges);
    const Sprites backSpiders = placeAll(back, kBackSpiders);

    // The spiders are rubbed away with the web cleaner, unlike the front's webs, which are swept.
    addStage(kWebCleaner.fromLeft(centred(150)).reaching({-50, 100, 30, 30}), rub(backSpiders, {.sound = kTowelSound}));
    addStage(kBrush.fromLeft(centred(144)).takenAtFinger().reaching({-100, 80, 30, 30}), scrub(backBrushDirts));
    addStage(towel(), rub(backTowelDirts, {.sound = kWipeSound}));
    // As on the front, spraying comes directly before the wiping of the same stains.
    addStage(kSpray.fromLeft(centred(210)).takenAtFinger(), spray(backSprayDirts));
    addStage(towel(), wipe(backSprayDirts));
}

} // namespace ombrevale
