/*
 * Plays the room that leads to the tasks: enters it, does the chores, opens the jobs that offer a
 * clean button and returns from each, until the reset popup comes. What to do next is read from
 * the screen, so play can start part way, from a state made by savedAtStage or savedWithAllBut.
 * Positions in the job table are room positions, equal to screen positions when scroll is 0, and
 * go through bringIntoView before they are touched. Asking whether a job is open may therefore
 * swipe the room.
 */
#include "tests/support/room_player.h"

#include "shell/controls.h"
#include "tests/support/playthrough.h"

#include <fmt/core.h>

namespace ombrevale::testing {
namespace {

// finishRoom works through the jobs in this order. The two stools have the same task and instance,
// so they share one playthrough. With the room in the middle, an x below 0 or above 768 is off the
// screen.
constexpr Job kJobs[] = {
    {"television", 0, 0, {-501, 650}, "LVR_Television_1", "LVR_Television_2"},
    {"home theatre", 1, 0, {-457, 395}, "LVR_HomeTheater_1", "LVR_HomeTheater_2"},
    {"remote", 2, 0, {-552, 360}, "LVR_Remote_1", "LVR_Remote_2"},
    {"television switchboard", 3, 0, {-570, 483}, "LVR_TV_SwitchBoard_1", "LVR_TV_SwitchBoard_2"},
    {"wall switchboard", 4, 0, {140, 565}, "LVR_SwitchBoard_1", "LVR_SwitchBoard_2"},
    {"standing lamp", 5, 0, {-213, 327}, "LVR_StandLamp_1", "LVR_StandLamp_2"},
    {"aquarium table", 6, 0, {1262, 246}, "LVR_AquaTable_1", "LVR_AquaTable_2"},
    {"aquarium", 7, 0, {1255, 355}, "LVR_Aquareiam_1", "LVR_Aquareiam_2"},
    {"carpet", 8, 0, {364, 168}, "LVR_Carpet_1", "LVR_Carpet_2"},
    {"sofa", 9, 0, {371, 370}, "LVR_Sofa_1", "LVR_Sofa_2"},
    {"left stool", 10, 0, {141, 337}, "LVR_Stool_1", "LVR_Stool_2"},
    {"right stool", 10, 0, {601, 342}, "LVR_Stool_1", "LVR_Stool_2"},
    {"left chair", 11, 0, {34, 268}, "LVR_CrackChair_Left", "LVR_Chair_2"},
    {"right chair", 11, 1, {725, 270}, "LVR_Chair_1", "LVR_Chair_2"},
    {"telephone", 12, 0, {130, 432}, "LVR_Telephone_1", "LVR_Telephone_2"},
    {"fan", 13, 0, {327, 850}, "LVR_Fan_1", "LVR_Fan_2"},
    {"left small chandelier", 14, 1, {-16, 833}, "LVR_SmallJummar_Crack_1", "LVR_SmallJummar_2"},
    {"left big chandelier", 14, 0, {-242, 887}, "LVR_BigJummar_1", "LVR_BigJummar_2"},
    {"chimney", 15, 0, {953, 345}, "LVR_Chimni_1", "LVR_PopChimni_WoodFire"},
    {"right small chandelier", 14, 2, {673, 802}, "LVR_SmallJummar_Crack_2", "LVR_SmallJummar_2"},
    {"right big chandelier", 14, 3, {1010, 881}, "LVR_BigJummar_1", "LVR_BigJummar_2"},
    {"centre table", 16, 0, {379, 250}, "LVR_SofaTable_1", "LVR_SofaTable_2"},
    {"wall frame", 17, 0, {400, 615}, "LVR_WallFrame_1", "LVR_WallFrame_2"},
    {"clock", 18, 0, {1298, 764}, "LVR_Clock_1", "LVR_Clock_2"},
    {"floor crack", 19, 1, {710, 152}, "LVR_WallCrack_1", ""},
    {"wall crack", 20, 2, {190, 735}, "LVR_WallCrack_2", ""},
};

/// What the end of each stage stores.
constexpr std::string_view kStageKeys[kTaskStage] = {
    "ToolDoneValue_30",
    "ToolDoneValue_22",
    "ToolDoneValue_23",
    "ToolDoneValue_25",
    "ToolDoneValue_24",
    "ToolDoneValue_21",
    "ToolDoneValue_26",
    "ToolDoneValue_28",
    "",
    "ToolDoneValue_29",
    "",
    "ToolDoneValue_27",
    "tapFrameSet",
    "tapTVDoorClose",
    "chimniPartSet",
};

struct RoomTool {
    std::string_view picture;
    Vec2 workingEnd;
    int moves = 36;
};

constexpr RoomTool kTools[] = {
    {"LVR_BrushTool", {-85, 115}}, {"LVR_FloorDirtTool", {40, -135}}, {"LVR_JaduTool", {-10, 180}},
    {"LVR_MopTool", {15, -180}},   {"LVR_SpiderTool", {-15, 105}},    {"LVR_SpongeTool", {10, 90}},
    {"LVR_TowelTool", {25, 105}},  {"LVR_SprayTool", kNozzle, 221},   {"LVR_ViperTool", {-45, 155}},
};

constexpr std::string_view kOpenDoor = "LVR_TV_TableDoorOpen";
constexpr std::string_view kClose = "setting_Close";
// A carried tile hangs this far above the finger; setTile subtracts it to put the tile, not the
// finger, on a gap.
constexpr Vec2 kHeld{0, 80};
constexpr float kScreenWidth = 768;
/// A shorter swipe would be a tap.
constexpr float kShortestSwipe = 25;
/// Long enough for the room to come to rest and to take input again.
constexpr float kBreath = 0.7f;

} // namespace

std::span<const Job> jobs()
{
    return kJobs;
}

const Job& job(std::string_view name)
{
    const Job* found = std::ranges::find(kJobs, name, &Job::name);
    if (found == std::end(kJobs))
        throw std::invalid_argument(fmt::format("the room has no {}", name));
    return *found;
}

Saved savedAtStage(int stage)
{
    // Stage 3, for example, stores a count of 3 and the keys ToolDoneValue_30, ToolDoneValue_22
    // and ToolDoneValue_23. The stage must lie between 0 and kTaskStage, as first needs that many
    // keys to be there.
    Saved saved{{"NoOfToolCompleted", std::int64_t{stage}}};
    for (const std::string_view key : std::span(kStageKeys).first(stage))
        if (!key.empty())
            saved.emplace(key, std::int64_t{1});
    return saved;
}

Saved savedWithAllBut(std::initializer_list<std::string_view> keys)
{
    Saved saved = savedAtStage(kTaskStage);
    for (const Job& each : kJobs)
        saved.emplace(fmt::format("ToolDoneValue_{}", each.task), std::int64_t{1});
    for (const char* key : {"TableLampSet", "TableFlowerPot"})
        saved.emplace(key, std::int64_t{1});
    for (const std::string_view key : keys)
        saved.erase(std::string(key));
    return saved;
}

void RoomPlayer::enterRoom()
{
    waitForScene("MainScreen");
    game.wait(kInputOpensAfter);
    if (sees("PopupRateLater"))
        tap("PopupRateLater");
    tap("MS_PlayBtn");
    waitForScene(kHub);
    game.wait(kInputOpensAfter);
}

void RoomPlayer::goToTitle()
{
    if (!sees("setting_Home"))
        tap("SettingBtn_1");
    tap("setting_Home");
    waitForScene("MainScreen");
}

void RoomPlayer::findTheWayBack()
{
    constexpr int kMostDoors = 10;
    // Play may have been broken off with the finger still down.
    lift();
    for (int doors = 0; doors < kMostDoors; ++doors) {
        const std::string before = game.scene();
        game.wait(kInputOpensAfter + 1);
        // A scene that is changing or loading is left alone and looked at again; this uses up one
        // of the ten rounds.
        if (game.scene() != before || before.starts_with("Loading"))
            continue;
        if (before == "MainScreen") {
            enterRoom();
        } else if (before != kHub) {
            // A task may have been completing itself, so this press may come to nothing.
            press(where(sees("WellDone_ContBtn") ? "WellDone_ContBtn" : kClose));
            lift();
        } else if (closePopups(); sees("LVR_DecoMainPanel")) {
            goToTitle(); // Nothing else closes it.
        } else {
            return;
        }
    }
    throw Stuck(fmt::format("there is no way out of {}", game.scene()));
}

float RoomPlayer::scroll() const
{
    // 0 when the background is centred on the screen, positive when the room has moved right to
    // show its left part: a centre at 884 gives 500.
    return where("LVR_Background_1_").x - kScreenWidth / 2;
}

// The swipe is centred on the screen: a distance of 500 goes from x 134 to 634, and -500 the other
// way.
void RoomPlayer::swipe(float distance)
{
    // Above the tools and the picture frames, and below the buttons in the corners.
    const Vec2 from{(kScreenWidth - distance) / 2, 700};
    press(from);
    for (const float part : {0.25f, 0.5f, 0.75f, 1.f})
        moveTo(from + Vec2{distance * part, 0});
    lift();
}

void RoomPlayer::scrollTo(float view)
{
    // The room may be left almost 25 units short of the view, so callers add the real scroll() and
    // not the view they asked for.
    for (int swipes = 0; std::abs(view - scroll()) >= kShortestSwipe; ++swipes) {
        if (swipes == 4)
            throw Stuck("the room does not scroll");
        swipe(std::clamp(view - scroll(), kRightEnd, kLeftEnd));
    }
}

Vec2 RoomPlayer::bringIntoView(Vec2 inRoom)
{
    constexpr float kMargin = 20;
    // The television's button at x -501 calls for the left end, the fan's at 327 for the middle
    // and the aquarium's at 1255 for the right end.
    scrollTo(inRoom.x < kMargin ? kLeftEnd : inRoom.x > kScreenWidth - kMargin ? kRightEnd : kMiddle);
    return inRoom + Vec2{scroll(), 0};
}

bool RoomPlayer::isOn(Vec2 point, std::string_view picture) const
{
    return std::ranges::any_of(all(picture), [point](const SeenSprite& sprite) { return sprite.box.contains(point); });
}

bool RoomPlayer::isOnADoor(Vec2 ring) const
{
    // A ring within 1 unit of an open door's centre belongs to that door and gets a tap, not a
    // tool or the bin.
    return std::ranges::any_of(all(kOpenDoor),
                               [ring](const SeenSprite& door) { return distance(door.box.centre(), ring) < 1; });
}

bool RoomPlayer::choresAreOver() const
{
    // The curtain and the television table may show their small badges earlier.
    const auto isLarge = [](const SeenSprite& badge) { return badge.box.width > 50; };
    return sees(kCleanButton) || std::ranges::any_of(all(kBadge), isLarge) || sees("ResetPopup");
}

std::vector<Vec2> RoomPlayer::ringsInReach(Vec2 workingEnd) const
{
    const auto inView = [](float x) { return x > 5 && x < kScreenWidth - 5; };
    std::vector<Vec2> found = rings();
    // Both the ring and the finger holding the tool must be clear of the sides. With kNozzle a
    // ring at x 700 needs the finger at 790, so it is dropped in this view. Heights are not
    // checked.
    std::erase_if(found, [&](Vec2 ring) { return !inView(ring.x) || !inView(ring.x - workingEnd.x); });
    // No chore has to do with the table lamp or the flower pot.
    for (const Vec2 fallen : {Vec2{177.15f, 255.8f}, {545.79f, 257.61f}})
        std::erase_if(found, [there = fallen + Vec2{scroll(), 0}](Vec2 ring) { return distance(ring, there) < 1; });
    return found;
}

void RoomPlayer::playChores(const std::function<bool()>& enough)
{
    constexpr int kMostRounds = 200;
    std::size_t view = 0;
    // An empty enough means no early end. Each round does one piece of work or, if nothing is in
    // reach, goes to the next of kViews in turn.
    for (int round = 0; !(enough && enough()) && !choresAreOver(); ++round) {
        if (round == kMostRounds)
            throw Stuck("the chores do not end");
        if (!work())
            scrollTo(kViews[view++ % std::size(kViews)]);
        game.wait(kBreath);
    }
    game.wait(1); // The buttons grow.
}

bool RoomPlayer::work()
{
    // While a tool is shown nothing else is tried: if no ring is in its reach, the result is false
    // and playChores changes the view.
    for (const RoomTool& tool : kTools)
        if (sees(tool.picture))
            return useTool(tool.picture, tool.workingEnd, tool.moves);

    std::vector<Vec2> targets = ringsInReach();
    if (targets.empty())
        return false;
    if (sees("Dustbin_1") && !isOnADoor(targets.front())) {
        // Even a clumsy player cannot miss with what lies beside the bin.
        if (distance(targets.front(), where("Dustbin_1")) < 200)
            grab(targets.front());
        else
            take(targets.front());
        bringToArrow({25, 105});
    } else if (isOn(targets.front(), "LVR_ChimniTilePnl")) {
        setTile(targets.front());
    } else {
        game.snapshot();
        tap(targets.front());
    }
    return true;
}

bool RoomPlayer::useTool(std::string_view tool, Vec2 workingEnd, int moves)
{
    // Looked for before the take, so that a tool with nothing to do is not picked up. The spray's
    // 221 moves split into 110 and 111 on each ring.
    std::vector<Vec2> targets = ringsInReach(workingEnd);
    std::erase_if(targets, [this](Vec2 ring) { return isOnADoor(ring); });
    if (targets.empty())
        return false;

    take(tool);
    for (const Vec2& ring : targets) {
        rubAt(ring - workingEnd, moves / 2);
        if (&ring == &targets.front())
            game.snapshot();
        rubAt(ring - workingEnd, moves - moves / 2);
    }
    lift();
    game.wait(0.5f); // A finished tool is slow to leave.
    return true;
}

void RoomPlayer::setTile(Vec2 tile)
{
    // The swipe makes the given position stale, so the method stops here and a later round of work
    // finds the ring again.
    if (scroll() > kRightEnd + kShortestSwipe)
        return scrollTo(kRightEnd);
    // Nothing tells which gap is the tile's own, so try them all.
    take(tile);
    game.snapshot();
    // The tile is carried from gap to gap without lifting. The list is read once, before the first
    // move, and gaps that would put the finger past the right side are skipped.
    for (const SeenSprite& gap : all("LVR_ChimniTileUse"))
        if (const Vec2 finger = gap.box.centre() - kHeld; finger.x < kScreenWidth)
            moveTo(finger);
    lift();
}

bool RoomPlayer::isOpen(const Job& job)
{
    // bringIntoView may swipe the room, so asking has a side effect, and the button is looked for
    // at its place in the new view.
    return isOn(bringIntoView(job.button), kCleanButton);
}

void RoomPlayer::open(const Job& job)
{
    if (!isOpen(job))
        throw Stuck(fmt::format("the {} has no clean button", job.name));
    game.snapshot();
    const Vec2 button = bringIntoView(job.button);
    press(button);
    lift();
    waitForScene("LoadingScreen");
    // Both waits are needed: right after the press the room may still be running, and it too is
    // not the loading screen.
    waitUntil([this] { return game.scene() != "LoadingScreen"; }, job.name);
    game.wait(kInputOpensAfter);
}

void RoomPlayer::returnToRoom()
{
    tap("WellDone_ContBtn");
    waitForScene(kHub);
    game.wait(0.2f);
}

void RoomPlayer::closePopups()
{
    game.wait(1.5f); // The panel rises.
    for (const std::string_view popup : {"CheckListBoard.png", "LVR_DecoSubPanel"}) {
        if (!sees(popup))
            continue;
        tap(kClose);
        // Both popups are closed by the same picture, so the first must be gone before the next is
        // looked for.
        waitUntil([&] { return !sees(popup); }, "a popup to close");
    }
    game.wait(1.1f); // The panel lingers out of sight.
}

void RoomPlayer::repair(const Job& job)
{
    const auto playthrough = std::ranges::find_if(playthroughs(), [&](const Playthrough& each) {
        return each.task == job.task && each.instance == job.instance;
    });
    if (playthrough == playthroughs().end())
        throw Stuck(fmt::format("there is no playthrough for the {}", job.name));
    open(job);
    playthrough->play(*this);
    returnToRoom();
    closePopups();
}

void RoomPlayer::putThingsBack()
{
    scrollTo(kMiddle);
    for (const std::string_view thing : {"LVR_TableLamp", "LVR_Stool_Flower"}) {
        const Rect box = all(thing).front().box;
        // A ring inside the box means that the thing still has to be put back. Rings and boxes are
        // both read as they stand on the screen, so neither needs scroll added.
        if (std::ranges::none_of(rings(), [&](Vec2 ring) { return box.contains(ring); }))
            continue;
        game.snapshot();
        press(box.centre());
        lift();
        game.wait(kBreath);
    }
}

void RoomPlayer::finishRoom()
{
    closePopups();
    playChores();
    // The popup is checked first, because isOpen may swipe the room. Jobs that show no clean
    // button are passed over.
    for (const Job& each : kJobs)
        if (!sees("ResetPopup") && isOpen(each))
            repair(each);
    if (!sees("ResetPopup"))
        putThingsBack();
    waitFor("ResetPopup");
    game.wait(kInputOpensAfter);
}

void RoomPlayer::chooseCategory(std::string_view mainThumb)
{
    const Vec2 strip = waitFor("LVR_DecoMainPanel");
    game.wait(0.6f); // It runs past once.
    constexpr int kDragsEachWay = 8;
    for (int drags = 0; !sees(mainThumb) || std::abs(where(mainThumb).x - strip.x) > 280; ++drags) {
        if (drags == 2 * kDragsEachWay)
            throw Stuck(fmt::format("the strip has no {}", mainThumb));
        // The first eight drags pull the strip 400 units to the left and the next eight to the
        // right, so that a thumb on either side of the starting place can be reached.
        const Vec2 half{drags < kDragsEachWay ? -200.f : 200.f, 0};
        press(strip - half);
        moveTo(strip + half);
        game.wait(0.5f); // Held still, so that it does not glide.
        lift();
    }
    press(where(mainThumb));
    lift();
    waitFor("LVR_DecoSubPanel");
    game.wait(1);
}

} // namespace ombrevale::testing
