/*
 * Plays a ceiling fan repair around one body sprite that hangs askew. Broken blades are thrown
 * away, and once the last is gone the body swings straight; then its stains are sprayed and wiped
 * and new blades fitted. Stains and blade places are children of the body, so they turn with it.
 */
#include "tasks/walls/ceiling_fan.h"

#include "tasks/common/dustbin.h"
#include "tasks/common/fitting.h"
#include "tasks/common/stroke.h"

namespace ombrevale {
namespace {

constexpr Placement kDamagedBlades[] = {
    {"LVR_PopFan_DamageWing_0.png", {207.87f, 644.8f}},
    {"LVR_PopFan_DamageWing_1.png", {451.58f, 518.14f}},
};

// The anchor near the top is the point it turns about. The rose is put at the same position, so
// the body still hangs from it after the swing.
constexpr Placement kBody{"LVR_PopFan.png", {415.74f, 751.5f}, {.z = 1, .anchor = {0.47f, 0.92f}, .rotation = 20}};

// These two are on the body.
constexpr Placement kBlades[] = {
    {"LVR_PopFan_Wing_0.png", {167.06f, -16.36f}, {.z = -1, .hidden = true}},
    {"LVR_PopFan_Wing_1.png", {-119.09f, 36.33f}, {.z = -1, .hidden = true}},
    {"LVR_PopFan_Wing_2.png", {185.24f, 146.28f}, {.z = 1, .hidden = true}},
};

constexpr Placement kStains[] = {
    {"LVR_PopFan_SprayDirt_0.png", {52.1f, 48}},
    {"LVR_PopFan_SprayDirt_1.png", {57.69f, 146.42f}},
};

constexpr Tool kNewBlade = newPart("LVR_PopFan_PnlWing.png", "LVR_PopFan_Wing_0.png").reaching(kWideReach);
// Above the body's z of 1, so the tools pass in front of it.
constexpr int kToolZ = 10;
// An open place is the blade's own picture, so it blinks as a shadow in the outline's plum, not as a faded blade.
constexpr Color kOpenPlace{74, 44, 64};

} // namespace

LVR_FanClean::LVR_FanClean() : TaskScene({.doneSlot = 13, .backdrop = "LVR_CommonSmallJummarPopupBG.png"})
{
    createSprite(*this, "LVR_PopFan_Rose.png", kBody.position);
    const Sprites damagedBlades = placeAll(*this, kDamagedBlades);
    Sprite& fanBody = place(*this, kBody);
    const Sprites bladeHints = placeAll(fanBody, kBlades);
    const Stains sprayDirts = placeStains(fanBody, kStains, {});

    // The argument is compared with the number of broken blades, so with two of them a call with 1
    // does nothing and a call with 2 turns the body from 20 degrees to 0.
    const auto swingStraightWhenBare = [&fanBody](int thrown) {
        if (thrown == std::ssize(kDamagedBlades))
            fanBody.run(rotateTo(0.8f, 0, Ease::ElasticOut));
    };
    addStage(
        throwAway(damagedBlades,
                  {.handling = {.reach = ThrowStyle::kAtFinger, .staysInFrontUntilHome = true, .releaseSound = true},
                   .hint = ThrowStyle::Hint::Rings,
                   .fall = shrinkingFall(90),
                   .praisesEach = true,
                   .onThrown = swingStraightWhenBare}));
    addStage(kSpray.waitingAt({355.33f, 214.16f}).with(&Tool::z, kToolZ), spray(sprayDirts, {.aim = Aim::Ring}));
    addStage(kTowel.waitingAt({385.02f, 153.52f}).with(&Tool::z, kToolZ),
             wipe(sprayDirts, {.sound = kWipeSound, .aim = Aim::Ring}));
    addStage(kNewBlade.waitingAt(centred(155.06f)).with(&Tool::z, kToolZ),
             fit(bladeHints, {.blinkColor = kOpenPlace, .praise = Praise::AllButLast, .aim = Aim::Ring}));
}

} // namespace ombrevale
