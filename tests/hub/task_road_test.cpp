/*
 * Follows repair jobs from the room into their tasks and back, checking that the right scene
 * opens, that a finished job shows its result at once and after a restart, and that stray touches
 * open nothing. Finishing is mostly simulated: a visit opens the task, storeDone writes what
 * playing it would store, and leaving the scene lets the room react. The saved stage must be the
 * one at which tasks are open, or the buttons do not answer. The lamp and the pot are handled
 * apart, since they are fixed by a tap in the room itself.
 */
#include "in_room.h"
#include "shell/globals.h"
#include "tests/support/playthrough.h"

#include <fmt/core.h>

namespace ombrevale::testing {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// Tasks whose objects have no looks to choose from. Finishing one of them brings the check list
// but no decoration panel.
bool hasLooks(const Job& job)
{
    return !std::set{2, 3, 4, 7, 17, 19, 20}.contains(job.task);
}

/// Stores what the job's task would.
void storeDone(const Job& job)
{
    GameHandler& progress = GameHandler::get();
    // Chairs are stored from 1 while instances count from 0, so instance 1 becomes chair 2.
    // Chandeliers are stored under the instance itself, and other jobs under their task number
    // alone.
    if (job.task == 11)
        progress.setUserDefaultnoOfChairComplete(job.instance + 1);
    else if (job.task == 14)
        progress.setJummarCompleteValue(job.instance);
    else
        progress.setUserDefaultValue(job.task);
}

// The same picture can hang in several places, so only one within 210 of the job's own button
// counts. The button is brought into view first because both positions are measured on the screen.
bool shows(RoomPlayer& player, const Job& job, std::string_view picture)
{
    const Vec2 button = player.bringIntoView(job.button);
    return std::ranges::any_of(player.all(picture),
                               [&](const SeenSprite& s) { return distance(s.box.centre(), button) < 210; });
}

// A job without a restored picture passes that check by default, and the chimney is excused from
// the check on its neglected picture.
void expectRestored(RoomPlayer& player, const Job& job)
{
    EXPECT_FALSE(player.isOpen(job));
    EXPECT_TRUE(job.restored.empty() || shows(player, job, job.restored));
    EXPECT_TRUE(job.name == "chimney" || !shows(player, job, job.neglected));
}

TEST(TaskRoad, EveryObjectOpensItsTaskAndInstance)
{
    InRoom in(savedAtStage(kTaskStage), kPhone);
    for (const Job& job : jobs()) {
        SCOPED_TRACE(job.name);
        // These globals outlive a visit, so they are set to -1 first. A value left by the job
        // before would otherwise hide that a task did not set its own, or that it set one of
        // another kind.
        whichChairRepair = whichJummarRepair = whichWallCrackRepair = -1;
        in.player.open(job);
        const auto playthrough = std::ranges::find(playthroughs(), job.task, &Playthrough::task);
        ASSERT_NE(playthrough, playthroughs().end());
        EXPECT_EQ(in.game.scene(), playthrough->scene);
        EXPECT_EQ(whichChairRepair, job.task == 11 ? job.instance : -1);
        EXPECT_EQ(whichJummarRepair, job.task == 14 ? job.instance : -1);
        EXPECT_EQ(whichWallCrackRepair, job.task >= 19 ? job.instance : -1);

        // Left unfinished, it shows no result.
        in.player.tap("setting_Close");
        in.player.waitForScene(kHub);
        in.game.wait(1.5f);
        EXPECT_FALSE(in.player.sees("setting_Close"));
        EXPECT_TRUE(in.player.isOpen(job));
    }
}

TEST(TaskRoad, EveryObjectShowsItsResultAtOnceAndAfterARestart)
{
    for (const Job& job : jobs()) {
        SCOPED_TRACE(job.name);
        Saved saved;
        {
            InRoom in(savedAtStage(kTaskStage));
            in.visit(job, [&] { storeDone(job); });
            in.game.wait(1.5f);
            // The check list comes up by itself after a finished job, together with the panel if
            // the object has looks.
            EXPECT_THAT(in.player.all("CheckListBoard.png"), SizeIs(1));
            EXPECT_EQ(in.player.sees(fmt::format("LVR_Deco_SubThumb_{}_1", job.task)), hasLooks(job));
            in.player.closePopups();
            expectRestored(in.player, job);
            // Compares both task and instance, because repairing one chair must leave the other
            // chairs open.
            for (const Job& other : jobs())
                EXPECT_EQ(in.player.isOpen(other), other.task != job.task || other.instance != job.instance)
                    << other.name;
            saved = in.game.store.saved;
        }
        // Built only from the stored values, so the result cannot come from anything the first
        // room still remembered.
        InRoom again(saved);
        expectRestored(again.player, job);
    }
}

TEST(TaskRoad, NoButtonOrBadgeEverLiesOverAnother)
{
    // Each spot that a button can have is taken in one of these two rooms, so this holds for any order of the jobs.
    std::vector<Rect> largest;
    for (const Saved& saved : {savedAtStage(kTaskStage), savedWithAllBut({"TableLampSet", "TableFlowerPot"})}) {
        InRoom in(saved, kTallPhone);
        for (const float view : kViews) {
            in.player.scrollTo(view);
            in.game.snapshot();
            // Takes the scroll out of the screen position, so one button gets the same place in
            // each view. Drawn at 400 with a scroll of 100, it lies at 300 in the room.
            const Vec2 toRoom{-in.player.scroll(), 0};
            // The buttons swell and shrink, so their boxes are followed over many steps and the
            // widest is kept.
            for (int step = 0; step < 200; ++step, in.game.step()) {
                for (const SeenSprite& sprite : in.game.look().sprites) {
                    const bool lies =
                        sprite.picture == "LVR_TableLamp_1.png" || sprite.picture == "LVR_Stool_Flower.png";
                    if (!lies && sprite.picture.find("MeBtn") == std::string::npos)
                        continue;
                    const Rect box = sprite.box.movedBy(toRoom);
                    // Centres less than 12 apart are taken as one button, which absorbs small
                    // shifts between steps and views.
                    const auto same =
                        std::ranges::find_if(largest, [&](Rect r) { return distance(r.centre(), box.centre()) < 12; });
                    if (same == largest.end())
                        largest.push_back(box);
                    else if (box.width > same->width)
                        *same = box;
                }
            }
        }
    }
    // The jobs, the standing lamp's second spot, three surfaces and two fallen things.
    ASSERT_THAT(largest, SizeIs(jobs().size() + 1 + 3 + 2));
    for (const Rect& box : largest) {
        // A box also meets itself, so a count of 1 means that it touches no other.
        EXPECT_EQ(std::ranges::count_if(largest, [&](Rect other) { return box.meets(other); }), 1)
            << box.x << ", " << box.y;
        // Clipping to the room, which runs from -625 to 1393, must take nothing off the width, so
        // no button sticks out at the sides.
        EXPECT_EQ(box.within({-625, 0, 2018, 1024}).width, box.right() - box.x);
    }
}

TEST(TaskRoad, OnlyOneCleanTapOpensATask)
{
    InRoom in(savedAtStage(kTaskStage));
    const Vec2 button = job("sofa").button;
    // A finger that strays 16 is no longer tapping, and one that strays 21 and returns to its
    // start is not either. The 14 used further down still counts as a tap.
    for (const std::vector<float>& path : {std::vector{16.f}, {21.f, 0.f}}) {
        in.player.press(button);
        for (const float up : path)
            in.player.moveTo(button + Vec2{0, up});
        in.player.lift();
        in.game.wait(1);
        EXPECT_EQ(in.game.scene(), kHub);
    }
    in.player.press(button);
    in.player.moveTo(button + Vec2{0, 14});
    in.player.lift();
    // Follows the sofa's tap at once, before the scene changes. The log must name the sofa, 9, and
    // not the carpet, 8.
    in.poke(job("carpet").button);
    EXPECT_THAT(in.game.host.logLines, Contains("i=9,whichVal=9"));
    EXPECT_THAT(in.game.host.logLines, Not(Contains("i=8,whichVal=8")));
}

TEST(TaskRoad, AFingerThatWasDownBeforeAPopupCameOpensNothingBehindIt)
{
    InRoom in(savedAtStage(kTaskStage));
    // The finger goes down before the popup has come and is lifted once it is there. Neither the
    // press nor the release may start the sofa's task.
    const auto holdTheSofa = [&in] {
        in.player.press(job("sofa").button);
        in.game.wait(1.2f);
        in.player.lift();
        in.game.wait(1);
        EXPECT_EQ(in.game.scene(), kHub);
    };
    in.player.tap("CheckListBoardThumb");
    holdTheSofa();
    in.player.closePopups();

    in.poke(job("carpet").button);
    in.player.waitForScene("LoadingScreen");
    storeDone(job("carpet"));
    in.game.engine.popScene();
    // The same again with the popups that follow a finished job, pressed in the moment of coming
    // back.
    holdTheSofa();
}

TEST(TaskRoad, TheLampAndThePotAnswerOnceAndOnlyAfterTheirFurnitureIsRepaired)
{
    // Clears the sounds first, so the number returned covers only these two taps: 0 when neither
    // answers, 2 when both do.
    const auto pokeBoth = [](InRoom& in) {
        in.game.audio.effects.clear();
        for (const std::string_view thing : {"LVR_TableLamp", "LVR_Stool_Flower"})
            in.poke(in.player.where(thing) + Vec2{0, 25});
        in.game.wait(1);
        return in.game.audio.timesPlayed("TapItem");
    };
    Saved saved;
    {
        InRoom in(savedAtStage(kTaskStage));
        EXPECT_EQ(pokeBoth(in), 0);
        for (const std::string_view name : {"right stool", "centre table"}) {
            in.visit(job(name), [&] { storeDone(job(name)); });
            in.player.closePopups();
        }
        EXPECT_THAT(in.player.rings(), SizeIs(2));
        // Rings appear only after both pieces of furniture are repaired, and the first tap uses
        // them up. A second tap finds nothing, and neither does one after a restart.
        EXPECT_EQ(pokeBoth(in), 2);
        EXPECT_TRUE(in.stored("TableLampSet") && in.stored("TableFlowerPot"));
        EXPECT_THAT(in.player.rings(), IsEmpty());
        EXPECT_EQ(pokeBoth(in), 0);
        saved = in.game.store.saved;
    }
    InRoom again(saved);
    EXPECT_NEAR(again.player.where("LVR_TableLamp").y, 318.82f, 0.1f);
    EXPECT_THAT(again.player.rings(), IsEmpty());
    EXPECT_EQ(pokeBoth(again), 0);
}

TEST(TaskRoad, TheLampAndThePotAnswerInsideTheirRings)
{
    InRoom in(savedWithAllBut({"TableLampSet", "TableFlowerPot"}));
    // The offset lies about 43 from the middle, so a tap need not hit the thing itself as long as
    // it falls inside the ring.
    for (const Vec2 ring : in.player.rings())
        in.poke(ring + Vec2{15, -40});
    EXPECT_TRUE(in.stored("TableLampSet"));
    EXPECT_TRUE(in.stored("TableFlowerPot"));
}

TEST(TaskRoad, AFreshlyRepairedFireplaceShowsNoDamageAndNoSetTiles)
{
    constexpr std::string_view kLeftovers[] = {"LVR_Chimni_BackPart_Crack", "LVR_Chimni_CrackRelling",
                                               "LVR_ChimniTileUse"};
    InRoom in(savedAtStage(14));
    // The chores are played and not loaded, so the tiles set along the way are still sprites in
    // this very room when the chimney is finished.
    in.player.playChores();
    in.player.scrollTo(kRightEnd);
    for (const std::string_view picture : kLeftovers)
        EXPECT_TRUE(in.player.sees(picture)) << picture;
    in.visit(job("chimney"), [] { storeDone(job("chimney")); });
    for (const std::string_view picture : kLeftovers)
        EXPECT_FALSE(in.player.sees(picture)) << picture;
}

TEST(TaskRoad, TheLampAndThePotTappedTogetherAsTheLastJobsBringOneResetPopup)
{
    InRoom in(savedWithAllBut({"TableLampSet", "TableFlowerPot"}));
    in.game.audio.effects.clear();
    in.poke(in.player.where("LVR_TableLamp"));
    // The pot is tapped while the lamp is still on its way, so two last jobs end close together.
    // The sofa's tap right after must not open a panel under the coming popup.
    in.game.wait(0.2f);
    in.poke(in.player.where("LVR_Stool_Flower"));
    in.poke(job("sofa").button);
    in.game.wait(3);
    EXPECT_EQ(in.game.audio.timesPlayed("Sparkle"), 2); // Each lands.
    EXPECT_THAT(in.player.all("ResetPopup"), SizeIs(1));
    EXPECT_FALSE(in.player.sees("LVR_DecoSubPanel"));
    EXPECT_FALSE(in.player.sees(kBadge));
    EXPECT_NEAR(in.player.where("LVR_Stool_Flower").x, 602.11f, 0.1f);
}

TEST(TaskRoad, TheLastTaskPlayedForRealLeadsToTheResetPopup)
{
    // With only task 8 left, playing it finishes the room, so the reset popup takes the place of
    // the usual check list.
    InRoom in(savedWithAllBut({"ToolDoneValue_8"}), kTallPhone);
    in.player.finishRoom();
    EXPECT_TRUE(in.stored("ToolDoneValue_8"));
    EXPECT_FALSE(in.player.sees("CheckListBoard.png"));
    in.player.tap("ResetBtn");
    EXPECT_EQ(in.stage(), 0);
}

} // namespace
} // namespace ombrevale::testing
