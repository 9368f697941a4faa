/*
 * Maps the room's progress to keys in the engine's store. The object holds no data of its own, so
 * each getter reads the store and each setter writes to it. Jobs are flags that the setters only
 * ever raise; ResetAllValue is what lowers them, and the stage is a plain number beside them.
 * Numbered jobs build their key from the number, without a range check, so callers must keep to
 * the documented ranges.
 */
#include "shell/game_handler.h"

#include "engine/engine.h"

#include <fmt/core.h>

#include <string>

namespace ombrevale {
namespace {

// These names and the key patterns below are the save format: changing one makes progress stored
// under the old key read as not done.
constexpr std::string_view kStage = "NoOfToolCompleted";
constexpr std::string_view kSmallFrames = "tapFrameSet";
constexpr std::string_view kDoors = "tapTVDoorClose";
constexpr std::string_view kTableLamp = "TableLampSet";
constexpr std::string_view kFlowerPot = "TableFlowerPot";
constexpr std::string_view kChimneyTiles = "chimniPartSet";
constexpr std::string_view kWallCracks = "noOfWallCrackComplete";

// A reset clears more keys than the game uses.
constexpr int kSlotsCleared = 35;
constexpr int kCategoriesCleared = 32;
constexpr int kItemsCleared = 6;

std::string slotKey(int slot)
{
    return fmt::format("ToolDoneValue_{}", slot);
}

std::string chairKey(int chair)
{
    return fmt::format("noOfChairComplete_{}", chair);
}

std::string chandelierKey(int chandelier)
{
    return fmt::format("noOfJummarComplete_{}", chandelier);
}

std::string unlockKey(int category, int item)
{
    // The separator keeps pairs apart: category 1, item 12 gives 1_12, and category 11, item 2
    // gives 11_2.
    return fmt::format("decorationItmVideoBtn_{}_{}", category, item);
}

bool isSet(std::string_view key)
{
    // Flags are written as the ints 1 and 0 but read as a bool, which the int getters turn back
    // into 1 or 0.
    return engine().store().getBool(key);
}

void mark(std::string_view key)
{
    engine().store().setInt(key, 1);
}

void clear(std::string_view key)
{
    // The key stays in the store with 0, which reads the same as a job never done.
    engine().store().setInt(key, 0);
}

} // namespace

GameHandler& GameHandler::get()
{
    static GameHandler handler;
    return handler;
}

void GameHandler::commit(const std::function<void()>& writes)
{
    engine().store().commit(writes);
}

bool GameHandler::isAllToolDone() const
{
    // Chairs, chandeliers, chimney tiles and wall cracks are not asked about here, so their flags
    // alone cannot hold back completion.
    if (!isSet(kSmallFrames) || !isSet(kDoors) || !isSet(kFlowerPot) || !isSet(kTableLamp))
        return false;
    for (int slot = 0; slot < kDoneSlots; ++slot)
        if (!isSet(slotKey(slot)))
            return false;
    return true;
}

void GameHandler::setToolComplted()
{
    // This reads, adds and writes, so a stage of 4 becomes 5. Unlike the flags, it is not harmless
    // to repeat: a second call for the same job counts twice.
    setToolComplted(getToolComplted() + 1);
}

void GameHandler::setToolComplted(int stage)
{
    engine().store().setInt(kStage, stage);
}

int GameHandler::getToolComplted() const
{
    return engine().store().getInt(kStage);
}

void GameHandler::setUserDefaultValue(int slot)
{
    // Slots from 31 up would be stored but not counted by isAllToolDone, and those from 35 up
    // would also survive a reset.
    mark(slotKey(slot));
}

int GameHandler::getUserDefaultValue(int slot) const
{
    return isSet(slotKey(slot));
}

void GameHandler::setUserDefaultSmallFrame()
{
    mark(kSmallFrames);
}

int GameHandler::getUserDefaultSmallFrame() const
{
    return isSet(kSmallFrames);
}

void GameHandler::setUserDefaultTVDoor()
{
    mark(kDoors);
}

int GameHandler::getUserDefaultTVDoor() const
{
    return isSet(kDoors);
}

void GameHandler::setUserDefaultTableLampValue()
{
    mark(kTableLamp);
}

int GameHandler::getUserDefaultTableLampValue() const
{
    return isSet(kTableLamp);
}

void GameHandler::setUserDefaultFlowerPotValue()
{
    mark(kFlowerPot);
}

int GameHandler::getUserDefaultFlowerPotValue() const
{
    return isSet(kFlowerPot);
}

void GameHandler::setUserDefaultchimniPartSet()
{
    mark(kChimneyTiles);
}

bool GameHandler::getUserDefaultchimniPartSet() const
{
    return isSet(kChimneyTiles);
}

void GameHandler::setUserDefaultnoOfChairComplete(int chair)
{
    // Only chairs 1 and 2 are cleared by a reset, while whichChairRepair counts from 0, so the two
    // numberings must not be mixed.
    mark(chairKey(chair));
}

int GameHandler::getUserDefaultnoOfChairComplete(int chair) const
{
    return isSet(chairKey(chair));
}

void GameHandler::setJummarCompleteValue(int chandelier)
{
    mark(chandelierKey(chandelier));
}

int GameHandler::getUserDefaultnoOfJummarComplete(int chandelier) const
{
    return isSet(chandelierKey(chandelier));
}

void GameHandler::setUserDefaultDecorationItm(int category, int item)
{
    mark(unlockKey(category, item));
}

int GameHandler::getUserDefaultValueDecorationItm(int category, int item) const
{
    return isSet(unlockKey(category, item));
}

void GameHandler::setWallCrackCompleteValue()
{
    engine().store().setInt(kWallCracks, engine().store().getInt(kWallCracks));
}

void GameHandler::ResetAllValue()
{
    // One commit covers 240 keys: 7 named ones, 35 slots, 2 chairs, 4 chandeliers and 32 x 6
    // unlocks. Being killed midway therefore cannot leave a half-reset room. A new progress key
    // must be added here too, or it will outlast the reset.
    commit([] {
        for (const std::string_view key :
             {kStage, kWallCracks, kSmallFrames, kDoors, kTableLamp, kFlowerPot, kChimneyTiles})
            clear(key);
        for (int slot = 0; slot < kSlotsCleared; ++slot)
            clear(slotKey(slot));
        for (const int chair : {1, 2})
            clear(chairKey(chair));
        for (const int chandelier : {0, 1, 2, 3})
            clear(chandelierKey(chandelier));
        for (int category = 0; category < kCategoriesCleared; ++category)
            for (int item = 0; item < kItemsCleared; ++item)
                clear(unlockKey(category, item));
    });
}

} // namespace ombrevale
