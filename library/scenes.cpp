/*
 * Maps a scene number to a newly created scene. Numbers 0 to 20 are the repair and cleaning tasks,
 * and two named constants stand for the hub and the title screen. Nothing is cached, so asking
 * twice for the same number gives two separate scenes.
 */
#include "library/scenes.h"

#include "hub/hub_scene.h"
#include "shell/router.h"
#include "shell/title_screen.h"
#include "tasks/electrical/remote_control.h"
#include "tasks/electrical/speaker.h"
#include "tasks/electrical/standing_lamp.h"
#include "tasks/electrical/television.h"
#include "tasks/electrical/television_switchboard.h"
#include "tasks/electrical/wall_switchboard.h"
#include "tasks/furniture/aquarium/aquarium.h"
#include "tasks/furniture/aquarium_table.h"
#include "tasks/furniture/carpet.h"
#include "tasks/furniture/chair.h"
#include "tasks/furniture/sofa.h"
#include "tasks/furniture/stool.h"
#include "tasks/walls/ceiling_fan.h"
#include "tasks/walls/centre_table.h"
#include "tasks/walls/chandelier.h"
#include "tasks/walls/clock.h"
#include "tasks/walls/fireplace.h"
#include "tasks/walls/telephone.h"
#include "tasks/walls/wall_crack.h"
#include "tasks/walls/wall_frame.h"

namespace ombrevale {

// The numbers are a contract with the callers, which pass a bare int: changing one here opens a
// different scene for them without any compile error. For example, 7 creates the aquarium scene
// and 13 the fan.
ScenePtr sceneFor(int sceneIndex)
{
    switch (sceneIndex) {
    case 0:
        return LVR_TVRepairing::createScene();
    case 1:
        return LVR_SpeakerRepair::createScene();
    case 2:
        return LVR_RemoteRepair::createScene();
    case 3:
        return LVR_SwitchBoardRepair::createScene();
    case 4:
        return LVR_BigSwitchBordRepair::createScene();
    case 5:
        return LVR_StandLampRepair::createScene();
    case 6:
        return LVR_AquaTableRepair::createScene();
    case 7:
        return LVR_AquariamClean::createScene();
    case 8:
        return LVR_CarpetClean::createScene();
    case 9:
        return LVR_SofaRepair::createScene();
    case 10:
        return LVR_StoolRepair::createScene();
    case 11:
        return LVR_ChairRepair::createScene();
    case 12:
        return LVR_TelephoneRepair::createScene();
    case 13:
        return LVR_FanClean::createScene();
    case 14:
        return LVR_JummarRepair::createScene();
    case 15:
        return LVR_ChimniRepair::createScene();
    case 16:
        return LVR_SofaTableRepair::createScene();
    case 17:
        return LVR_FrameRepair::createScene();
    case 18:
        return LVR_ClockRepair::createScene();
    // Both numbers create the same class, and the number is not handed on, so the scene cannot
    // learn from this call which of the two was asked for.
    case 19:
    case 20:
        return LVR_WallCrackRepair::createScene();
    // The two constants must stay clear of 0 to 20 and of each other, or the switch will not
    // compile.
    case kHubScene:
        return LeavingRoomClean::createScene();
    case kTitleScene:
        return MainScreen::createScene();
    // Negative numbers end up here too.
    default:
        return nullptr;
    }
}

} // namespace ombrevale
