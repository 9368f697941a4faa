/*
 * Plays a simulated game through taps and waits to check how looks are put on furniture, taken
 * off, unlocked by video and kept, and how the check list and the reset fit around the panels. The
 * saved values a test starts from decide whether a tapped object opens its own panel or the
 * finished room offers the main one. Results are read as sprites counted by picture name, stored
 * keys and host log lines. A worn look is drawn in the room and again in an open preview, so a
 * count of two or one tells whether the preview is there.
 */
#include "hub/looks.h"
#include "in_room.h"

#include <fmt/core.h>

namespace ombrevale::testing {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr std::string_view kClose = "setting_Close";
constexpr std::string_view kSubPanel = "LVR_DecoSubPanel";
constexpr std::string_view kMainPanel = "LVR_DecoMainPanel";
constexpr std::string_view kLock = "VideoAdBtn";
constexpr std::string_view kCheckList = "CheckListBoard.png";
constexpr std::string_view kCheckListThumb = "CheckListBoardThumb";

// One job left undone keeps the finished room's reset popup away, so a tap on a finished object
// opens its panel directly.
Saved withOneJobLeft()
{
    return savedWithAllBut({"ToolDoneValue_18"});
}

Saved everythingUnlocked()
{
    Saved saved = savedWithAllBut();
    // Keys start at item 3 because the first two looks have no lock. Without these keys the sofa's
    // panel shows three locks, on looks 3, 4 and 5.
    for (const Decoration& decoration : decorations())
        for (int item = 3; item <= kLookCount; ++item)
            saved.emplace(fmt::format("decorationItmVideoBtn_{}_{}", decoration.category, item), std::int64_t{1});
    return saved;
}

void openPanelOf(InRoom& in, std::string_view name)
{
    in.poke(in.player.bringIntoView(job(name).button));
    // The preview arrives later than the panel and is still absent 0.8 seconds after the tap, so a
    // much shorter wait would make sprite counts come out too low.
    in.game.wait(1.6f);
}

// Needs a room with all jobs done. Such a room greets the player with the reset popup, and closing
// that popup is what brings the main panel.
void openMainPanel(InRoom& in)
{
    in.player.tap(kClose);
    in.player.waitFor(kMainPanel);
    in.game.wait(0.6f);
}

std::size_t previews(const Player& player)
{
    // One preview draws two of these sprites, so four of them would mean two previews.
    return player.all("MS_rays").size() / 2;
}

// The dimming layer is a quad without a texture and so has no picture name to search for. It is
// found in the draw list instead.
bool isDimmed(Game& game)
{
    return std::ranges::any_of(game.engine.drawList().quads(),
                               [](const Quad& quad) { return quad.texture == kNoTexture; });
}

TEST(Decoration, TheWholeRoomIsDressedInEachThemeFromTheMainPanel)
{
    InRoom in(everythingUnlocked());
    openMainPanel(in);
    for (int theme = 1; theme <= kLookCount; ++theme) {
        for (const Decoration& decoration : decorations()) {
            SCOPED_TRACE(decoration.picture(theme));
            in.player.chooseCategory(decoration.mainThumb());
            in.player.tap(decoration.thumb(theme));
            // Counted while the preview is still open. A thing drawn once in the room gives 2 here
            // and 1 after closing, which is why the check below adds one. Several of a kind in the
            // room raise both counts alike.
            const std::size_t withPreview = in.player.all(decoration.picture(theme)).size();
            in.player.tap(kClose);
            in.player.waitFor(kMainPanel);
            // The room has scrolled to the thing, so it is in view.
            EXPECT_TRUE(in.player.sees(decoration.picture(theme)));
            EXPECT_EQ(in.player.all(decoration.picture(theme)).size() + 1, withPreview);
            EXPECT_FALSE(in.player.sees(decoration.plainPicture));
        }
        // Only what lies in the current view is seen, so the whole room has to be searched view by
        // view.
        for (const float view : kViews) {
            in.player.scrollTo(view);
            EXPECT_FALSE(in.player.sees("LVR_TV_TableDoor"));
        }
    }
}

TEST(Decoration, EveryLookHasTheSizeOfThePlainPictureItReplaces)
{
    // A sprite keeps its centre when it changes picture, so a look of another size would float above its place or
    // sink into it. The home theatre alone has larger looks, which it moves to stand on the table.
    Rig rig;
    // Sizes come straight from the engine's pictures, so no room has to be entered.
    const auto sizeOf = [&](const std::string& picture) { return rig.engine.pictures().get(picture)->size(); };
    for (const Decoration& decoration : decorations()) {
        if (decoration.category == 1)
            continue;
        for (int item = 1; item <= kLookCount; ++item)
            EXPECT_EQ(sizeOf(decoration.picture(item)), sizeOf(decoration.picture(kPlainLook)))
                << decoration.picture(item);
    }
}

TEST(Decoration, ALookIsTakenOffByASecondTapAndLastsThroughATask)
{
    InRoom in(withOneJobLeft());
    openPanelOf(in, "home theatre");
    // Taken while the room's sprite and the preview's both show the plain picture. The same front
    // sprite is measured again after the look is taken off, to prove that the shift made for the
    // larger look is undone.
    const Vec2 plain = in.player.all("LVR_HomeTheater_2").front().box.centre();
    in.player.tap("LVR_Deco_SubThumb_1_2");
    EXPECT_THAT(in.player.all("LVR_Deco_UseItem_1_2"), SizeIs(2));
    in.player.tap("LVR_Deco_SubThumb_1_2");
    ASSERT_THAT(in.player.all("LVR_HomeTheater_2"), SizeIs(2));
    EXPECT_LT(distance(in.player.all("LVR_HomeTheater_2").front().box.centre(), plain), 0.1f);
    // A look has to be worn again here, because the second tap above left the home theatre plain
    // and there would be nothing to last through the task.
    in.player.tap("LVR_Deco_SubThumb_1_1");

    // While jobs remain, a tap anywhere else closes.
    in.poke({384, 700});
    in.game.wait(0.6f);
    EXPECT_EQ(previews(in.player), 0);
    // The empty callback stores nothing, so the task is left unfinished and only the trip to
    // another scene and back is tested.
    in.visit(job("clock"), [] {});
    in.player.scrollTo(kLeftEnd);
    EXPECT_THAT(in.player.all("LVR_Deco_UseItem_1_1"), SizeIs(1));
}

TEST(Decoration, OnlyRepairedChairsAndChandeliersAreDressed)
{
    Saved saved = savedAtStage(kTaskStage);
    // Chairs are numbered from 1 in their keys and chandeliers from 0, so the same 2 marks the
    // second chair but the third chandelier.
    saved["noOfChairComplete_2"] = saved["noOfJummarComplete_2"] = std::int64_t{1};
    InRoom in(saved);
    for (const auto& [name, category] : {std::pair("right chair", 11), {"right small chandelier", 14}}) {
        openPanelOf(in, name);
        in.player.tap(decorationOf(category).thumb(1));
        in.player.closePopups();
        // One sprite, though there are several chairs and chandeliers: the look must reach the
        // repaired one and skip its broken siblings.
        EXPECT_THAT(in.player.all(decorationOf(category).picture(1)), SizeIs(1));
    }
    EXPECT_TRUE(in.player.sees("LVR_CrackChair_Left") && in.player.sees("LVR_SmallJummar_Crack_1"));
    // The preview shows a big chandelier, so the height proves that the small one in the room kept
    // to its own scale.
    EXPECT_LT(in.player.all("LVR_Deco_UseItem_14_1").front().box.height, 200);
    // Both previews showed the first of their kind, and a big chandelier at that.
    EXPECT_THAT(in.game.host.logLines, ::testing::IsSupersetOf({"whichItem = 12", "whichItem = 17"}));
}

TEST(Decoration, OnlyAVideoWatchedToItsEndUnlocksALookAndThatLasts)
{
    // Taps a locked look, waits out the trip to the video and back, and gives the result a second
    // to settle. It returns whether the unlock was stored, and also checks that unlocking alone
    // does not put the look on.
    const auto tryToUnlock = [](InRoom& in, int item) {
        in.player.tap(decorationOf(9).thumb(item));
        in.player.waitForScene(kHub);
        in.game.wait(1);
        EXPECT_FALSE(in.player.sees("LVR_Deco_UseItem"));
        return in.stored(fmt::format("decorationItmVideoBtn_9_{}", item));
    };
    Saved saved;
    {
        InRoom in(withOneJobLeft());
        openPanelOf(in, "sofa");
        EXPECT_THAT(in.player.all(kLock), SizeIs(3));
        EXPECT_TRUE(tryToUnlock(in, 4));
        // Two ways to miss the reward: no connection for look 3, then a video that is dismissed
        // for look 5. Of the three locks only that of look 4 goes, which leaves two.
        in.game.host.online = false;
        EXPECT_FALSE(tryToUnlock(in, 3));
        in.game.host.online = true;
        in.game.host.watchesVideos = false;
        EXPECT_FALSE(tryToUnlock(in, 5));
        EXPECT_THAT(in.player.all(kLock), SizeIs(2));
        // Copied out before the block ends the first game, so the second one starts from nothing
        // but what was stored.
        saved = in.game.store.saved;
    }
    InRoom again(saved);
    openPanelOf(again, "sofa");
    EXPECT_THAT(again.player.all(kLock), SizeIs(2));
    again.player.tap("LVR_Deco_SubThumb_9_4");
    EXPECT_TRUE(again.player.sees("LVR_Deco_UseItem_9_4"));
}

TEST(Decoration, TwoLockedLooksTappedTogetherDoNotShareOneVideo)
{
    InRoom in(withOneJobLeft());
    openPanelOf(in, "sofa");
    // The place is noted now so that the second tap can follow the return from the video without
    // any delay.
    const Vec2 second = in.player.where("LVR_Deco_SubThumb_9_4");
    in.game.host.watchesVideos = false;
    in.player.tap("LVR_Deco_SubThumb_9_3");
    in.player.waitForScene(kHub);
    // Back from a dismissed video, whose look is not settled yet. A video watched now must not pay for both.
    in.game.host.watchesVideos = true;
    in.poke(second);
    in.player.waitForScene(kHub);
    in.game.wait(1);
    EXPECT_FALSE(in.stored("decorationItmVideoBtn_9_3"));
}

TEST(Decoration, ClosingEarlyOrTwiceClosesOnceAndLeavesNothingBehind)
{
    for (const bool mainMode : {false, true}) {
        // The steps are counted from the moment the close button has climbed above 100, so the
        // taps fall at different points of the opening, from its middle to well after it.
        for (const int wait : {0, 6, 12, 60}) {
            SCOPED_TRACE(fmt::format("main panel: {}, after {} steps", mainMode, wait));
            InRoom in(mainMode ? savedWithAllBut() : withOneJobLeft());
            if (mainMode)
                openMainPanel(in);
            in.poke(mainMode ? in.player.where("LVR_MainThumb_TV.png") : job("sofa").button);
            in.player.waitUntil([&] { return in.player.sees(kClose) && in.player.where(kClose).y > 100; },
                                "the button");
            for (int step = 0; step < wait; ++step)
                in.game.step();
            // Keeps tapping while the button is still on screen, so closing is asked for again
            // during the closing itself. The limit of 12 ends the loop if the button never leaves.
            for (int taps = 0; taps < 12 && in.player.sees(kClose) && in.player.where(kClose).y > 0; ++taps)
                in.poke(in.player.where(kClose));
            in.game.wait(3);

            EXPECT_EQ(previews(in.player), 0);
            EXPECT_FALSE(isDimmed(in.game));
            EXPECT_FALSE(in.player.sees(kSubPanel));
            // Closing a panel opened from the strip leads back to the main panel. One opened from
            // the object leaves just the room.
            EXPECT_EQ(in.player.sees(kMainPanel), mainMode);
            EXPECT_THAT(in.player.all(kCheckListThumb), SizeIs(1));
            in.player.scrollTo(kRightEnd);
        }
    }
}

TEST(Decoration, ALookChosenBeforeThePreviewIsThereShowsInIt)
{
    InRoom in(withOneJobLeft());
    in.poke(job("sofa").button);
    in.game.wait(0.8f);
    // Proves that the tap below really comes before the preview, without which the test would show
    // nothing new.
    ASSERT_EQ(previews(in.player), 0);
    in.poke(in.player.where("LVR_Deco_SubThumb_9_1"));
    in.game.wait(1);
    EXPECT_THAT(in.player.all("LVR_Deco_UseItem_9_1"), SizeIs(2));
}

TEST(Decoration, TwoQuickTapsOnTheStripMakeOnePreview)
{
    InRoom in(savedWithAllBut());
    openMainPanel(in);
    // Both within one step, for the strip is quick to leave.
    for (const std::string_view thumb : {"LVR_MainThumb_TV.png", "LVR_MainThumb_Carpet"}) {
        // Fed straight to the engine's input, because no game step may pass between the two taps.
        in.game.engine.input().touchDown(in.player.where(thumb));
        in.game.engine.input().touchUp();
    }
    in.game.wait(2);
    EXPECT_EQ(previews(in.player), 1);
    // Category 8 is the carpet, so the later tap decides which panel opens, and the single close
    // below must clear everything.
    EXPECT_TRUE(in.player.sees("LVR_Deco_SubThumb_8_1"));
    EXPECT_FLOAT_EQ(in.player.where(kSubPanel).y, 150);
    EXPECT_FLOAT_EQ(in.player.scroll(), kMiddle);
    in.player.tap(kClose);
    in.game.wait(2);
    EXPECT_EQ(previews(in.player), 0);
}

TEST(Decoration, ADragOnTheStripScrollsItAndNotTheRoom)
{
    InRoom in(savedWithAllBut());
    openMainPanel(in);
    in.player.scrollTo(kLeftEnd);
    in.player.press(in.player.where("LVR_MainThumb_Carpet"));
    in.player.dragTo({150, 145});
    in.player.lift();
    in.game.wait(2);
    // The first thumb has moved out of view, so the strip did scroll, and the missing panel shows
    // that the drag did not count as a tap on the carpet.
    EXPECT_FALSE(in.player.sees("LVR_MainThumb_TV.png") || in.player.sees(kSubPanel));
    EXPECT_FLOAT_EQ(in.player.scroll(), kLeftEnd);
}

TEST(Decoration, TheCurtainTheWindowAndTheTelevisionTableOpenOnceTheyAreClean)
{
    // A badge's place in the room, the category its panel belongs to, and the first stage at which
    // it answers.
    struct Case {
        Vec2 badge;
        int category;
        int fromStage;
    };
    for (const auto [badge, category, fromStage] :
         {Case{{-221, 606}, 25, 2}, {{-103, 609}, 24, 12}, {{-462, 227}, 20, 14}}) {
        // Doors that are still open would take the tap, so the table is tried before they can be shut.
        for (const int stage : {category == 20 ? 6 : fromStage - 1, fromStage}) {
            InRoom in(savedAtStage(stage));
            in.poke(in.player.bringIntoView(badge));
            in.game.wait(1.5f);
            EXPECT_EQ(in.player.sees(decorationOf(category).thumb(1)), stage == fromStage) << category;
        }
    }
}

TEST(CheckList, TicksWhatIsDoneScrollsAndShieldsTheRoom)
{
    Saved saved = savedAtStage(kTaskStage);
    saved["ToolDoneValue_1"] = std::int64_t{1};
    InRoom in(saved, kPhone);
    in.player.tap(kCheckListThumb);
    // A second tap while the list is still arriving must not bring another one.
    in.poke(in.player.where(kCheckListThumb));
    in.game.wait(2);
    ASSERT_THAT(in.player.all(kCheckList), SizeIs(1));
    EXPECT_TRUE(in.player.sees("LVR_CheckListBoard_Item_30"));
    EXPECT_FALSE(in.player.sees("LVR_CheckListBoard_Item_0"));
    EXPECT_EQ(in.player.all("CheckListBoard_TickMark").size(), in.player.all("CheckListBoard_TickBox").size());

    // The list opens with item 30 in view. Each drag moves it up by 500, and four of them reach
    // item 0. They also move 100 sideways, which would shift the room if it were not shielded.
    for (int drags = 0; drags < 4; ++drags) {
        in.player.press({300, 250});
        in.player.dragTo({400, 750});
        in.player.lift();
    }
    in.poke(job("sofa").button);
    in.game.wait(1);
    EXPECT_TRUE(in.player.sees("LVR_CheckListBoard_Item_0"));
    ASSERT_THAT(in.player.all("CheckListBoard_TickMark"), SizeIs(1));
    // Being this close to item 1 ties the only tick to the one job that was saved as done.
    EXPECT_LT(distance(in.player.where("CheckListBoard_TickMark"), in.player.where("LVR_CheckListBoard_Item_1.png")),
              151);

    in.player.closePopups();
    EXPECT_FLOAT_EQ(in.player.scroll(), kMiddle);
}

TEST(CheckList, OpensOnceOverThePanelAndLeavesItOpen)
{
    InRoom in(withOneJobLeft());
    openPanelOf(in, "sofa");
    for (int taps = 0; taps < 2; ++taps)
        in.poke(in.player.where(kCheckListThumb));
    in.game.wait(2);
    EXPECT_THAT(in.player.all(kCheckList), SizeIs(1));
    // The list and the panel share the name of their close button. This tap must close the list on
    // top and leave the panel with its preview.
    in.player.tap(kClose);
    in.game.wait(2);
    EXPECT_THAT(in.player.all(kCheckList), IsEmpty());
    EXPECT_EQ(previews(in.player), 1);
}

TEST(CheckList, ATapOnThePanelsButtonDoesNotAlsoReachTheRooms)
{
    // The main view passes touches on, and the room's own button lies just beneath.
    InRoom in(savedWithAllBut());
    in.player.tap(kClose);
    in.player.waitUntil([&] { return !in.player.sees("ResetPopup") && !isDimmed(in.game); }, "the panel");
    // Taps as soon as the popup and its dimming are gone, when the panel's button has only just
    // become reachable.
    in.game.wait(0.1f);
    in.poke(in.player.where(kCheckListThumb));
    in.game.wait(2);
    EXPECT_THAT(in.player.all(kCheckList), SizeIs(1));
}

TEST(Reset, GivesAFreshRoomThatIsPlayedAgain)
{
    InRoom in(everythingUnlocked());
    EXPECT_FALSE(in.player.sees(kBadge));
    in.player.tap("ResetBtn");
    // The keys are cleared by the tap itself, before the room is loaded again.
    EXPECT_FALSE(in.stored("ToolDoneValue_0") || in.stored("decorationItmVideoBtn_9_3"));
    // A late tap on the popup's close button must not stop the restart.
    in.poke(in.player.where(kClose));
    in.player.waitForScene("LoadingVideo");
    in.player.waitForScene(kHub);
    in.game.wait(2);
    in.player.playChores();
    for (const Job& each : jobs())
        EXPECT_TRUE(in.player.isOpen(each)) << each.name;
}

} // namespace
} // namespace ombrevale::testing
