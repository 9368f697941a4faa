/*
 * Holds the table of the room's repairable objects and works out from the store which of them are
 * done. A row's index is its identity: the named constants, the room's sprites and the clean
 * buttons all go by it, so a row can't be moved or inserted without changing those constants too.
 * Most tasks have one slot, but chairs and chandeliers are also counted one by one; isRepaired()
 * reads both records, and settleSharedTasks() fills in the slot when the single ones are complete.
 * chooseInstance() passes the choice on through global variables.
 */
#include "hub/objects.h"

#include "shell/game_handler.h"
#include "shell/globals.h"

namespace ombrevale {
namespace {

constexpr Pose kMirrored{.flipX = true};
// Lifts the fan and the first two chandeliers above objects further down the table, which would
// otherwise be drawn over them.
constexpr Pose kInFront{.z = 1};
// The anchor is the middle of the foot, so the pot tips over and comes upright about its base. The
// opacity doubles as the sprite's State, so it has to come from kNotYet and can't be chosen for
// looks.
constexpr Pose kToppled{.anchor = {0.5f, 0}, .rotation = -75, .opacity = kNotYet.opacity};

constexpr Pulse kSmall{0.6f, 0.55f};
constexpr Pulse kTiny{0.55f, 0.5f};

} // namespace

// clang-format off
constexpr RoomObject kObjects[kObjectCount] = {
    {.neglected = {"LVR_Television_1.png", {-501.1f, 625.11f}}, .restored = "LVR_Television_2.png",
     .task = 0, .category = 0},
    {.neglected = {"LVR_HomeTheater_1.png", {-457.06f, 370.83f}}, .restored = "LVR_HomeTheater_2.png",
     .task = 1, .category = 1},
    {.neglected = {"LVR_Remote_1.png", {-512.36f, 307.51f}}, .restored = "LVR_Remote_2.png",
     .task = 2, .buttonOffset = {-40, 30}, .pulse = kTiny},
    {.neglected = {"LVR_TV_SwitchBoard_1.png", {-570.73f, 458.15f}}, .restored = "LVR_TV_SwitchBoard_2.png",
     .task = 3, .pulse = kSmall},
    {.neglected = {"LVR_SwitchBoard_1.png", {139.93f, 539.71f}}, .restored = "LVR_SwitchBoard_2.png",
     .task = 4, .pulse = kSmall},
    {.neglected = {"LVR_StandLamp_1.png", {-213.35f, 301.75f}}, .restored = "LVR_StandLamp_2.png",
     .task = 5, .category = 5, .restoredAt = Vec2{-311.66f, 375.63f}},
    {.neglected = {"LVR_AquaTable_1.png", {1261.93f, 221.15f}}, .restored = "LVR_AquaTable_2.png",
     .task = 6, .category = 6},
    {.neglected = {"LVR_Aquareiam_1.png", {1254.76f, 330.53f}}, .restored = "LVR_Aquareiam_2.png",
     .task = 7},
    {.neglected = {"LVR_Carpet_1.png", {363.52f, 143.43f}}, .restored = "LVR_Carpet_2.png",
     .task = 8, .category = 8},
    {.neglected = {"LVR_Sofa_1.png", {370.69f, 344.93f}}, .restored = "LVR_Sofa_2.png",
     .task = 9, .category = 9},
    {.neglected = {"LVR_Stool_1.png", {141.31f, 312.3f}}, .restored = "LVR_Stool_2.png",
     .task = kStoolTask, .category = 10},
    {.neglected = {"LVR_Stool_1.png", {601.09f, 317.1f}, kMirrored}, .restored = "LVR_Stool_2.png",
     .task = kStoolTask, .category = 10},
    {.neglected = {"LVR_CrackChair_Left.png", {34.46f, 243.22f}, kMirrored}, .restored = "LVR_Chair_2.png",
     .task = kChairTask, .instance = 0, .category = 11},
    {.neglected = {"LVR_Chair_1.png", {724.99f, 245.14f}}, .restored = "LVR_Chair_2.png",
     .task = kChairTask, .instance = 1, .category = 11},
    {.neglected = {"LVR_Telephone_1.png", {130.05f, 382.35f}}, .restored = "LVR_Telephone_2.png",
     .task = 12, .category = 12, .restoredAt = Vec2{136.19f, 409.22f}, .buttonOffset = {0, 25}, .pulse = kSmall},
    {.neglected = {"LVR_Fan_1.png", {326.66f, 825.65f}, kInFront}, .restored = "LVR_Fan_2.png",
     .task = 13, .category = 13, .restoredAt = Vec2{356.35f, 852.51f}},
    {.neglected = {"LVR_SmallJummar_Crack_1.png", {-15.72f, 808.38f}, kInFront}, .restored = "LVR_SmallJummar_2.png",
     .task = kChandelierTask, .instance = 1, .category = 14},
    {.neglected = {"LVR_BigJummar_1.png", {-242.02f, 862.11f}, kInFront}, .restored = "LVR_BigJummar_2.png",
     .task = kChandelierTask, .instance = 0, .category = 14},
    {.neglected = {"LVR_Chimni_1.png", {952.68f, 519.56f}, kNotYet}, .restored = "LVR_Chimni_1.png",
     .task = 15, .category = 15, .restoredAt = Vec2{952.68f, 528.2f}, .buttonOffset = {0, -200}},
    {.neglected = {"LVR_SmallJummar_Crack_2.png", {672.77f, 776.71f}}, .restored = "LVR_SmallJummar_2.png",
     .task = kChandelierTask, .instance = 2, .category = 14},
    {.neglected = {"LVR_BigJummar_1.png", {1010.02f, 856.35f}, kMirrored}, .restored = "LVR_BigJummar_2.png",
     .task = kChandelierTask, .instance = 3, .category = 14},
    {.neglected = {"LVR_SofaTable_1.png", {378.88f, 224.99f}}, .restored = "LVR_SofaTable_2.png",
     .task = kCentreTableTask, .category = 16, .restoredAt = Vec2{375.81f, 220.19f}},
    {.neglected = {"LVR_WallFrame_1.png", {400.38f, 589.6f}}, .restored = "LVR_WallFrame_2.png",
     .task = 17, .restoredAt = Vec2{371.71f, 581.93f}},
    {.neglected = {"LVR_TableLamp_1.png", {177.15f, 255.8f}, kNotYet}, .restored = "LVR_TableLamp_1.png",
     .restoredAt = Vec2{288.77f, 318.82f}},
    {.neglected = {"LVR_Clock_1.png", {1297.77f, 739.29f}}, .restored = "LVR_Clock_2.png",
     .task = 18, .category = 18},
    {.neglected = {"LVR_WallCrack_1.png", {709.63f, 127.12f}}, .restored = {},
     .task = 19, .instance = 1, .pulse = kSmall},
    {.neglected = {"LVR_WallCrack_2.png", {190.46f, 709.55f}}, .restored = {},
     .task = 20, .instance = 2, .pulse = kSmall},
    {.neglected = {"LVR_Stool_Flower.png", {545.79f, 257.61f}, kToppled}, .restored = "LVR_Stool_Flower.png",
     .category = 19, .restoredAt = Vec2{602.11f, 370.81f}},
};
// clang-format on

bool isSlotDone(int slot)
{
    // Any value but 0 means done. The objects' tasks use slots 0 to 20 and the kinds of mess 21 to
    // 30, so a new task must not take a number from either range.
    return GameHandler::get().getUserDefaultValue(slot) != 0;
}

// A chair or chandelier counts as repaired as soon as its own record is set, even while the shared
// task is still open. An empty task equals neither constant, so objects without one fall through
// to the last line.
bool isRepaired(const RoomObject& object)
{
    const GameHandler& progress = GameHandler::get();
    // The chairs are stored from 1, so instance 0 is asked for as 1 and instance 1 as 2. The
    // chandeliers below are asked for by their instance as it stands, 0 to 3. Each row with one of
    // these tasks must have an instance, as it is dereferenced unchecked.
    if (object.task == kChairTask && progress.getUserDefaultnoOfChairComplete(*object.instance + 1) != 0)
        return true;
    if (object.task == kChandelierTask && progress.getUserDefaultnoOfJummarComplete(*object.instance) != 0)
        return true;
    // Without a task this is false, and the check comes first so that an empty optional is not
    // read. Both stools share a slot and have no instance, so they become repaired together.
    return object.task && isSlotDone(*object.task);
}

void settleSharedTasks()
{
    for (const int task : {kChairTask, kChandelierTask}) {
        // With chandeliers 0, 1 and 2 stored and 3 missing, the one at index 20 is still left and
        // nothing is written. Once the slot is set, it alone makes isRepaired() true for all of
        // them.
        const auto isLeft = [task](const RoomObject& object) { return object.task == task && !isRepaired(object); };
        if (!isSlotDone(task) && std::ranges::none_of(kObjects, isLeft))
            GameHandler::get().setUserDefaultValue(task);
    }
}

void chooseInstance(const RoomObject& object)
{
    // Here the chairs go by 0 and 1, not by the numbers they are stored under. The last branch is
    // reached only by the wall cracks, 1 and 2. An object without an instance leaves all three
    // globals as they were.
    if (object.task == kChairTask)
        whichChairRepair = *object.instance;
    else if (object.task == kChandelierTask)
        whichJummarRepair = *object.instance;
    else if (object.instance)
        whichWallCrackRepair = *object.instance;
}

} // namespace ombrevale
