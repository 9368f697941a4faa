/*
 * Plays a sofa repair built around one tilted parent sprite. Stains are rubbed off, tears sewn,
 * the broken stand thrown away and two legs fitted, after which the sofa turns level and the
 * stitches fade. The stains, tears and leg places are children of the sofa, so they tilt and
 * straighten with it.
 */
#include "tasks/furniture/sofa.h"

#include "engine/log.h"
#include "tasks/common/dustbin.h"
#include "tasks/common/fitting.h"
#include "tasks/common/needle.h"
#include "tasks/common/stroke.h"

namespace ombrevale {
namespace {

/// It leans on its broken legs, about its right foot. All that follows lies on it and leans with it.
constexpr Placement kSofa{"LVR_PopSofa.png", {595.97f, 478.22f}, {.anchor = {0.86f, 0.1f}, .rotation = -3}};

// Places are measured on the sofa, and z -1 puts the legs behind it.
constexpr Placement kStands[] = {
    {"LVR_PopSofa_Setstand_1.png", {138.92f, 47.79f}, {.z = -1, .hidden = true}},
    {"LVR_PopSofa_Setstand_2.png", {95.91f, 37.81f}, {.z = -1, .hidden = true}},
};

constexpr Placement kStains[] = {
    {"LVR_PopSofa_SpongeDirt_1.png", {187.47f, 228.61f}},
    {"LVR_PopSofa_SpongeDirt_1.png", {343.79f, 237.33f}},
    {"LVR_PopSofa_SpongeDirt_2.png", {477, 157.32f}},
};

constexpr TearPictures kOnSeat{"LVR_PopSofa_Crack_0.png", "LVR_PopSofa_Shilay_0_1.png", "LVR_PopSofa_Shilay_0_2.png"};
constexpr TearPictures kOnArm{"LVR_PopSofa_Crack_1.png", "LVR_PopSofa_Shilay_1_1.png", "LVR_PopSofa_Shilay_1_2.png"};
constexpr TearPictures kOnBack{"LVR_PopSofa_Crack_2.png", "LVR_PopSofa_Shilay_2_1.png", "LVR_PopSofa_Shilay_2_2.png"};

// A tear's place is measured on the sofa, but its path is not: the first tear sits at {186.06,
// 123.38} while its path starts at {229.38, 606.42}. Moving a tear means changing both.
constexpr Tear kTears[] = {
    {kOnSeat,
     {186.06f, 123.38f},
     {0, {229.38f, 606.42f}, {30, 20}, {295.94f, 528.12f}, -75, {301.06f, 492.81f}, {20, -20}}},
    {kOnSeat,
     {441.17f, 119.23f},
     {0, {484.35f, 617.16f}, {30, 20}, {552.96f, 543.47f}, -75, {557.06f, 502.79f}, {20, -20}}},
    {kOnArm,
     {58.47f, 134.67f},
     {0, {117.76f, 624.84f}, {30, 20}, {151.55f, 529.66f}, -75, {138.24f, 491.27f}, {10, -20}}},
    {kOnArm,
     {565.32f, 140.4f},
     {75, {679.94f, 600}, {30, -50}, {665.6f, 500.54f}, -20, {614.4f, 518.14f}, {-10, -20}},
     true},
    {kOnBack, {215.99f, 303.21f}, {0, {329.73f, 766.08f}, {30, 50}, {246.78f, 753.03f}, 55, {215.04f, 725}, {-30, 0}}},
    {kOnBack,
     {448.8f, 304.08f},
     {0, {561.15f, 776.83f}, {30, 50}, {480.26f, 769.15f}, 55, {447.49f, 735.38f}, {-30, 0}}},
};

/// The second leg, counted from the sponge at 0. It is the current tool from the moment the first leg is on.
constexpr int kLastTool = 3;

Tool inThePanel(const Tool& tool, Rect reach, float y = 140.47f)
{
    return tool.fromRight(centred(y)).takenAtFinger().reaching(reach);
}

} // namespace

LVR_SofaRepair::LVR_SofaRepair() : TaskScene({.doneSlot = 9, .backdrop = "LVR_CommonPopup_BG2.png"})
{
    Sprite& crackStand = createSprite(*this, "LVR_PopSofa_CrackStand.png", {184.32f, 469.78f});
    Sprite& sofaBody = place(*this, kSofa);
    const Sprites standHints = placeAll(sofaBody, kStands);
    const std::vector<Seam> seams = placeTears(sofaBody, kTears);
    // Placed after the tears, so the stains lie over them and are cleaned off before the sewing.
    const Sprites spongeDirts = placeAll(sofaBody, kStains);

    addStage(inThePanel(kSponge, kUsualReach, 154.29f),
             rub(spongeDirts, {.sound = kSoapSound, .aim = Aim::Corner, .exit = Exit::Swing}));
    addStage(inThePanel(kNeedle, kUsualReach), sew(seams, {.aim = Aim::Corner}));
    addStage(
        throwAway({&crackStand},
                  {.handling = {.holdOffset = {}, .reach = {0, 0, 30, 30}}, .fall = tumblingFall(), .lingers = 0.5f}));
    // Each leg takes its carried picture from its own place, so the two differ in the hand
    // although the panel shows the same item for both.
    for (Sprite* hint : standHints) {
        const Tool stand = newPart("LVR_PopSofa_PnlStand.png", hint->pictureName());
        addStage(
            inThePanel(stand, {0, 100, 60, 60}),
            fit({hint}, {.settle = popFrom(1.5f), .waitsToSettle = true, .praise = Praise::None, .aim = Aim::Corner}));
        addStep([] { logLine("whichTool = {}", kLastTool); });
    }
    // The legs were fitted without praise, so it comes once here, when both are on. Calling done
    // after the half-second turn from -3 to 0 keeps the fading from starting on a tilted sofa.
    addStage(scripted([&sofaBody](const Callback& done) {
        appritiation();
        sofaBody.run(sequence(rotateTo(0.5f, 0), call(done)));
    }));
    // Keeps its own copy of the seams, since the constructor's local vector is gone when the step
    // runs.
    addStep([seams] { fadeStitches(seams); });
}

} // namespace ombrevale
