/*
 * Plays a table repair in six stages that hand the same sprites on to one another. A stain is
 * sprayed and then wiped; the crack gets cement, then plaster over it, then a roller; last a new
 * leg is fitted. Cement and plaster start invisible on the crack and are brought up by their own
 * stages.
 */
#include "tasks/walls/centre_table.h"

#include "tasks/common/fitting.h"
#include "tasks/common/stroke.h"
#include "tasks/common/trowel.h"

namespace ombrevale {
namespace {

constexpr std::string_view kWithStump = "LVR_PopTipai_1.png";
constexpr std::string_view kWithoutStump = "LVR_PopTipai_2.png";
constexpr Placement kStain[] = {{"LVR_PopTipai_SprayDust.png", {611.33f, 578.78f}}};
constexpr Vec2 kCrack{607.23f, 471.32f};
// Lies 2.3 above the crack. The stages subtract the two, giving a ring offset of {0, -2.3}, so the
// rings are centred on the crack and not on the patch.
constexpr Vec2 kPatch{607.23f, 473.62f};

constexpr Bowl kCement{.picture = "LVR_PopTipai_Cement.png",
                       .loadedTrowel = "LVR_PopTipai_CementUseTool.png",
                       .dipReach = {-50, 80, 30, 30}};
constexpr Tool kTableTrowel =
    kTrowel.reaching({-50, 0, 30, 30}).with(&Tool::holdOffset, {-50, 80}).with(&Tool::takeOffset, kByTheHandle);
constexpr Tool kRoller{"LVR_PopTipai_ThumbColor.png", "LVR_PopTipai_ColoUseTool.png"};
constexpr Tool kStand = newPart("LVR_PopTipai_ThumbStand.png", "LVR_PopTipai_Stand.png");

} // namespace

LVR_SofaTableRepair::LVR_SofaTableRepair() : TaskScene({.doneSlot = 16, .backdrop = "LVR_CommonPopup_BG4.png"})
{
    createSprite(*this, "LVR_PopTipai_Shadow.png", {378.88f, 416.82f});
    // Made before the table, so the leg is drawn behind it.
    Sprite& standHint = place(*this, {kStand.picture, {144.38f, 472.08f}, {.hidden = true}});
    Sprite& tableBody = createSprite(*this, kWithStump, {368.64f, 515.84f});
    const Stains sprayDust = placeStains(*this, kStain, {.scale = {1.3f, 1.3f}});
    Sprite& tableCrack = createSprite(*this, "LVR_PopTipai_Crack.png", kCrack);
    Sprite& cement = place(*this, {"LVR_PopTipai_CrackPlaster_1.png", kPatch, {.opacity = 0}});
    Sprite& plaster = place(*this, {"LVR_PopTipai_CrackPlaster_2.png", kPatch, {.opacity = 0}});

    addStage(kSpray.waitingAt({353.28f, 205.72f}).takenAtFinger(), spray(sprayDust));
    addStage(kTowel.waitingAt({378.88f, 150.45f}).takenAtFinger(), wipe(sprayDust));
    addStage(
        kTableTrowel.waitingAt(kTrowelSlot),
        dipThen(kCement, fill({&cement}, {.sound = kShineSound, .ringOffset = kCrack - kPatch, .exit = Exit::Quiet})));
    // Cement is the companion here and changes at its own pace while the plaster is stroked. The
    // crack fades when the stroke is done, so that it does not stay under the plaster the roller
    // works on next.
    addStage(kPlasterer.waitingAt({376.83f, 146.61f}).reaching({-50, 100, 30, 30}).takenAtFinger(),
             stroke({{.area = &plaster, .companion = &cement}}, kFillPace,
                    {.sound = kTowelSound,
                     .ringOffset = kCrack - kPatch,
                     .companionPace = kRubPace,
                     .exit = Exit::Quiet,
                     .onDone = [&tableCrack](int) { tableCrack.run(fadeOut(1)); }}));
    addStage(kRoller.waitingAt({384, 149.69f}).takenAtFinger(),
             rub({&plaster}, {.sound = kTowelSound, .ringOffset = kCrack - kPatch, .exit = Exit::Quiet}));
    // The table's picture loses its stump when the new leg is taken, which clears the place, and
    // gets it back on release.
    addStage(kStand.waitingAt({393.22f, 164.27f}).takenAtFinger(),
             fit({&standHint}, {.settle = popFrom(1.1f),
                                .waitsToSettle = true,
                                .onTake = [&tableBody] { tableBody.setPicture(kWithoutStump); },
                                .onRelease = [&tableBody] { tableBody.setPicture(kWithStump); }}));
}

} // namespace ombrevale
