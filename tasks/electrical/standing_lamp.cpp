/*
 * Queues the repair of a standing lamp in two acts. First the hammer straightens two joints in
 * turn, and the last blow tips the bent lamp over and brings up a black silhouette. Then the lamp
 * comes apart, and its four parts are fitted over the silhouette in any order. The joints and the
 * silhouette are scene sprites that the hammer's callbacks change by reference.
 */
#include "tasks/electrical/standing_lamp.h"

#include "shell/globals.h"
#include "tasks/common/come_apart.h"
#include "tasks/common/fitting.h"
#include "tasks/common/hammer.h"

namespace ombrevale {
namespace {

// `picture` and `position` describe the part in the standing lamp, `item` and `slot` the thumbnail
// that waits on the panel.
struct Part {
    std::string_view picture;
    Vec2 position;
    std::string_view item;
    Vec2 slot;
};

constexpr float kHammerY = 154.29f;

/// From the foot to the shade.
constexpr Part kParts[] = {
    {"LVR_PopLamp_SetItem_1.png", {387.07f, 415.28f}, "LVR_PopLamp_Thumb_1.png", {106.5f, 140.47f}},
    {"LVR_PopLamp_SetItem_2.png", {386.05f, 515.07f}, "LVR_PopLamp_Thumb_2.png", {281.6f, 131.26f}},
    {"LVR_PopLamp_SetItem_3.png", {384, 625.61f}, "LVR_PopLamp_Thumb_3.png", {445.44f, 129.73f}},
    {"LVR_PopLamp_SetItem_4.png", {385.02f, 776.83f}, "LVR_PopLamp_Thumb_4.png", {645.12f, 146.61f}},
};

Dent lowerJoint(Sprite& body)
{
    return {.point = {247.81f, 463.64f}, .sparkle = body.position(), .onStraight = [&body] {
                body.setPicture("LVR_PopLamp_Joint_3.png");
            }};
}

/// Each blow lifts the top a little, about the knuckle at its picture's corner. Then the lamp hops and tips over, and
/// its silhouette stands where it stood.
Dent upperJoint(Sprite& body, Sprite& top, Sprite& silhouette)
{
    // This outlives the function, yet its captures name reference parameters and so reach the
    // sprites themselves. A local variable used in here would dangle.
    const auto tipOver = [&] {
        top.setPosition({261.53f, 181.25f});
        // After a second's wait the three moves run together for half a second, so the silhouette
        // appears at 1.5 seconds, just before the body vanishes.
        body.run(sequence(delay(1), together(moveTo(0.5f, {382.98f, 365.39f}), rotateTo(0.5f, -55), hop(0.5f, 50)),
                          call([&silhouette] { silhouette.show(); }), vanish()));
    };
    return {.point = {407.55f, 574.18f},
            .sparkle = {402.43f, 572.64f},
            .onBlow = [&top] { top.run(rotateBy(0.2f, -16.6f)); },
            .onStraight = tipOver};
}

} // namespace

LVR_StandLampRepair::LVR_StandLampRepair() : TaskScene({.doneSlot = 5, .backdrop = "LVR_CommonPopup_BG1.png"})
{
    createSprite(popupFrame, "LVR_PopLamp_Floor.png", kOpeningCentre - Vec2{0, 170}, -1);

    // Here the gate is on show, as an ornament.
    inputGate.setPosition({55, byShape(969.0f, 713.0f) + phonePosChange});
    inputGate.setScale(1);

    Sprite& completeLamp = place(*this, {"LVR_PopLamp_ComplteLamp.png", {385.02f, 574.94f}, {.hidden = true}});
    completeLamp.setColor(kBlack);

    std::vector<FlyingPart> flyingParts;
    std::vector<StagePtr> fittings;
    // Both lists are filled here but queued further down, behind the hammering.
    for (const Part& part : kParts) {
        Sprite& partHint = place(*this, {part.picture, part.position, {.hidden = true}});
        flyingParts.push_back({part.picture, part.position, part.slot});
        fittings.push_back(
            useTool(newPart(part.item, part.picture).poppingUpAt(part.slot).reaching(kWideReach).takenAtFinger(),
                    fit({&partHint}, {.settle = popFrom(0, Ease::BackOut), .praise = Praise::None})));
    }

    Sprite& joint1 = place(*this, {"LVR_PopLamp_Joint_1.png", {195.58f, 494.34f}, {.anchor = {0.19f, 0.5f}}});
    // A child of the first joint: its position is in that picture's coordinates, and it tips over
    // along with it.
    Sprite& joint2 = place(joint1, {"LVR_PopLamp_Joint_2.png", {263.58f, 182.78f}, {.anchor = {0.02f, 0.95f}}});

    addStage(kHammer.fromRight(centred(kHammerY)).with(&Tool::entersFrom, Vec2{1369.66f, kHammerY}),
             hammer({lowerJoint(joint1), upperJoint(joint1, joint2, completeLamp)}, {.inTurn = true}));
    addStage(scripted([this](Callback done) { lockInput(1, std::move(done)); }));
    addStage(comeApart(*this, std::move(flyingParts)));
    addStage(inAnyOrder(std::move(fittings)));
    // The fittings give no praise of their own, so it comes once, here, when the lamp stands
    // complete.
    addStep([&completeLamp] {
        completeLamp.hide();
        appritiation();
    });
}

} // namespace ombrevale
