/*
 * Sets the aquarium scene and queues its stages, passing what the place functions return to the
 * stages that work on it. The order of the stages matters: the tank is drained only when the fish
 * are in the pot, and they return once it has been refilled.
 */
#include "tasks/furniture/aquarium/aquarium.h"

#include "tasks/furniture/aquarium/decorations.h"
#include "tasks/furniture/aquarium/glass.h"
#include "tasks/furniture/aquarium/net.h"
#include "tasks/furniture/aquarium/picker.h"
#include "tasks/furniture/aquarium/tank.h"
#include "tasks/furniture/aquarium/water.h"

namespace ombrevale {

LVR_AquariamClean::LVR_AquariamClean()
    : TaskScene({.doneSlot = 7, .backdrop = "LVR_CommonPopup_BG1.png", .backdropPosition = kBackdropShifted})
{
    using namespace aquarium;

    createSprite(popupFrame, "LVR_PopFish_AquaStand.png", {384, 280.4f}, -1);
    createSprite(*this, "LVR_PopFish_Aquariam_0.png", tankCentre(), kBackZ);
    createSprite(*this, "LVR_PopFish_Aquariam_1.png", tankCentre(), kGlassZ);
    const Water water = placeWater(*this);
    const Sprites decorations = placeDecorations(*this);
    const Sprites rubbishBits = placeRubbish(*this);
    const Fish fish = placeFish(*this);
    const Grime grime = placeGrime(*this);

    addStage(scrubGlass(grime));
    addStage(spongeGlass(grime));
    addStage(brushTrim(grime));
    // The net that this stage lowers is the one that the next stage sweeps, so its sprite is kept
    // here.
    Sprite& net = addStage(lowerNet(fish)).tool();
    addStage(catchFish(net, fish));
    addStage(drain(water));
    addStage(pickOut(rubbishBits));
    addStage(refill(water));
    addStage(bringBack(fish));
    for (int decoIndex = 0; decoIndex < std::ssize(decorations); ++decoIndex)
        addStage(dropIn(decorations, decoIndex));
}

} // namespace ombrevale
