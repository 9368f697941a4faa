/*
 * Queues a single stage, the wire panel, hung 80 above centre and left open afterwards.
 */
#include "tasks/electrical/speaker.h"

#include "tasks/common/wire_game.h"

namespace ombrevale {

LVR_SpeakerRepair::LVR_SpeakerRepair()
    : TaskScene({.doneSlot = 1, .backdrop = "LVR_CommonPopup_BG1.png", .fadesIn = false})
{
    addStage(mendWires({.lift = 80, .closes = false}));
}

} // namespace ombrevale
