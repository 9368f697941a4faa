/*
 * Plays a cleaning and mending task as three tool stages, added in the order they are played, and
 * a closing step. The stages work on sprites laid over one carpet picture, and the closing step
 * exchanges that picture.
 */
#include "tasks/furniture/carpet.h"

#include "tasks/common/needle.h"
#include "tasks/common/stroke.h"

namespace ombrevale {
namespace {

constexpr Vec2 kCarpet{388.1f, 477.46f};

constexpr Placement kWetPatches[] = {
    {"LVR_PopCarpet_MopDirt.png", {229.38f, 478.22f}},
    {"LVR_PopCarpet_MopDirt.png", {398.34f, 449.06f}},
    {"LVR_PopCarpet_MopDirt.png", {519.17f, 525.05f}},
};

constexpr StitchPath kAlongTheTear{0, {662.53f, 500}, {30, 20}, {539.65f, 496.65f}, 55, {498.69f, 469.01f}, {-30, 0}};

/// Its head hangs far below the finger.
constexpr Tool kMop{.item = "LVR_PopCarpet_Thumb_Mop.png",
                    .picture = "LVR_PopCarpet_Thumb_UseMop.png",
                    .reach = {0, -250, 50, 20},
                    .takeOffset = Vec2{},
                    .anchor = {0.5f, 0.8f}};

} // namespace

LVR_CarpetClean::LVR_CarpetClean()
    : TaskScene({.doneSlot = 8, .backdrop = "LVR_CommonPopup_BG6.png", .backdropPosition = kBackdropShifted})
{
    Sprite& carpetBody = createSprite(*this, "LVR_PopCarpet_1.png", kCarpet);
    Sprite& spongeDirt = createSprite(*this, "LVR_PopCarpet_SpongeDirt.png", kCarpet);
    const Sprites mopDirts = placeAll(*this, kWetPatches);
    Sprite& stitchSprite = place(*this, {"LVR_PopCarpet_Silay_1.png", {592.9f, 475.15f}, {.opacity = 0}});

    // The callback reads rubParticle when the sound plays, not while the stage is being built, so
    // the emitter can be made afterwards. It has to be, because it is attached to the tool that
    // addStage yields.
    Sprite& mop =
        addStage(
            kMop.fromRight(centred(180)),
            rub(mopDirts, {.sound = kWipeSound, .exit = Exit::Swing, .onSound = [this] { rubParticle->restart(); }}))
            .tool();
    rubParticle = &placeEmitter(mop, "FloorDirtParticle.plist", mop.centre() + Vec2{0, -140}, {.z = -1});
    addStage(kSponge.fromRight(centred(140.47f)), rub({&spongeDirt}, {.sound = kSoapSound, .exit = Exit::Swing}));
    addStage(kNeedle.fromRight(centred(140.47f)),
             sew({{&stitchSprite, "LVR_PopCarpet_Silay_2.png", kAlongTheTear}}, {.leavesAtTheEnd = true}));
    // The stitch lies over the carpet, so it is hidden in the same step that changes the picture
    // beneath it.
    addStep([&carpetBody, &stitchSprite] {
        stitchSprite.hide();
        carpetBody.setPicture("LVR_PopCarpet_2.png");
    });
}

} // namespace ombrevale
