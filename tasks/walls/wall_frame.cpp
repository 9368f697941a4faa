/*
 * Builds the task of the crooked mirror: a tap sets it straight, its cracked glass and frame are
 * thrown away, the backboard is wiped, and new glass and a new frame are fitted. The new pieces
 * are there from the start, hidden behind the cracked ones in the same pose, so the tap has to
 * straighten both sets.
 */
#include "tasks/walls/wall_frame.h"

#include "tasks/common/dustbin.h"
#include "tasks/common/fitting.h"
#include "tasks/common/stroke.h"

namespace ombrevale {
namespace {

// Indexes the sprites made from `kPieces`. The order is also the drawing order, with the frame
// over the glass and the glass over the backboard.
enum Piece { kBackboard, kMirror, kFrame };

// The anchor lies high on the piece, so it turns about a point near its top, as if hung there.
constexpr Pose kAskew{.anchor = {0.5f, 0.8f}, .rotation = -10};
constexpr Pose kAskewAndHidden{.anchor = kAskew.anchor, .rotation = kAskew.rotation, .hidden = true};

constexpr Placement kPieces[] = {
    {"LVR_PopFrame_UseItm_0.png", {390.9f, 687.78f}, kAskew},
    {"LVR_PopFrame_UseItm_1.png", {390.95f, 686.25f}, kAskewAndHidden},
    {"LVR_PopFrame_UseItm_2.png", {385.02f, 723.09f}, kAskewAndHidden},
};

// On the backboard.
constexpr Placement kDirts[] = {
    {"LVR_FloorDirt_1.png", {70, 210.93f}},
    {"LVR_FloorDirt_2.png", {308.02f, 35.94f}},
    {"LVR_SpongeDirt_6.png", {326.46f, 264.69f}},
};

constexpr Placement kCrackedParts[] = {
    {"LVR_PopFrame_CrackItm_0.png", {390, 686.25f}, kAskew},
    {"LVR_PopFrame_CrackItm_1.png", {385.02f, 723.09f}, kAskew},
};

// From the point that a piece hangs by.
constexpr Vec2 kToMiddle{0, -100};
constexpr Vec2 kToTopRail{0, 50};

constexpr Tool kNewMirror = newPart("LVR_PopFrame_ThumbMirror.png", "LVR_PopFrame_UseItm_1.png").reaching(kWideReach);
constexpr Tool kNewFrame = newPart("LVR_PopFrame_ThumbFrame.png", "LVR_PopFrame_UseItm_2.png").reaching(kWideReach);
constexpr int kToolZ = 10;

/// The parts are far larger than the bin, so they shrink before they drop.
Fall foldingFall()
{
    // The wind-up turns a part by 90 degrees and shrinks it to a fifth within 0.5 s; the drop of
    // 100 takes another 0.5 s.
    return {.from = {20, 50},
            .motion = moveBy(0.5f, {0, -100}),
            .windUp = together(rotateBy(0.5f, 90), scaleTo(0.5f, 0.2f))};
}

} // namespace

LVR_FrameRepair::LVR_FrameRepair() : TaskScene({.doneSlot = 17, .backdrop = "LVR_CommonPopup_BG5.png"})
{
    const Sprites framePieces = placeAll(*this, kPieces);
    // Children of the backboard, so their positions count from its corner and they tilt and
    // straighten with it.
    const Sprites frameDirts = placeAll(*framePieces[kBackboard], kDirts);
    const Sprites crackedParts = placeAll(*this, kCrackedParts);
    const Sprite& crackedMirror = *crackedParts.front();

    addStage(
        tapOn(crackedMirror, crackedMirror.position() + kToMiddle, [this, framePieces, crackedParts](Callback done) {
            // The hidden pieces are turned as well, or the new glass and frame would later appear
            // at -10 degrees.
            for (const Sprites& sprites : {crackedParts, framePieces})
                for (Sprite* sprite : sprites)
                    sprite->run(rotateTo(0.8f, 0, Ease::ElasticOut));
            // The stage is reported done after 0.5 s, while the swing of 0.8 s is still settling,
            // so input is locked first.
            lockInput(1);
            after(0.5f, std::move(done));
        }));
    // `ringOffsets` follows the order of `kCrackedParts`: the glass is ringed at its middle, the
    // frame at its top rail.
    addStage(
        throwAway(crackedParts,
                  {.handling = {.reach = ThrowStyle::kAtFinger, .staysInFrontUntilHome = true, .releaseSound = true},
                   .hint = ThrowStyle::Hint::Rings,
                   .ringOffsets = {kToMiddle, kToTopRail},
                   .firstAlone = true,
                   .fall = foldingFall(),
                   .praisesEach = true}));
    addStage(kTowel.waitingAt({376.83f, 150.45f}).with(&Tool::z, kToolZ),
             rub(frameDirts, {.sound = kWipeSound, .aim = Aim::Ring}));
    addStage(kNewMirror.waitingAt({380.93f, 157.36f}).with(&Tool::z, kToolZ),
             fit({framePieces[kMirror]}, {.aim = Aim::Ring, .ringOffset = kToMiddle}));
    addStage(kNewFrame.waitingAt({378.88f, 161.2f}).with(&Tool::z, kToolZ),
             fit({framePieces[kFrame]}, {.praise = Praise::None, .aim = Aim::Ring, .ringOffset = kToMiddle}));
}

} // namespace ombrevale
