#include "host/sqlite_store.h"
#include "tests/host/support/real_game.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

constexpr Vec2 kPlay{384, 426};
constexpr Vec2 kSofaBadge{371, 370};

Vec2 thumbOf(int item)
{
    return {8 + 125 * static_cast<float>(item), 149};
}

/// The real program, with the decoration panel open for the sofa.
class AtTheSofaPanel : public RealGame {
public:
    AtTheSofaPanel(const VirtualDisplay& display, const ScratchFolder& data, Words options = {})
        : RealGame(display, data.path(), std::move(options))
    {
        waitForLog("scene: MainScreen");
        repeatUntilLog([this] { click(kPlay); }, "scene: LoadingScreen");
        waitForLog("scene: LeavingRoomClean");
        repeatUntilLog([this] { click(kSofaBadge); }, "i=9,whichVal=9");
        // The panel overshoots on its way up, and its thumbs differ in size: only at rest do the badges line up.
        waitForLog("whichItem = ");
        waitUntil([this] { return showsLock(5); }, "the panel");
    }

    /// By the red of the badge's play button.
    [[nodiscard]] bool showsLock(int item) const
    {
        const Vec2 spot = thumbOf(item) + Vec2{14, -36};
        const Color color = colorAt(*photograph(), static_cast<int>(spot.x), 1024 - static_cast<int>(spot.y));
        return color.red > 200 && color.green < 130 && color.blue < 130;
    }

    void askFor(int item, std::string_view dialog)
    {
        repeatUntilLog([&] { click(thumbOf(item)); }, dialog);
    }
};

TEST(UnlockingInAWindow, OnlyACardThatIsSatOutUnlocksALookAndThatLasts)
{
    const VirtualDisplay display;
    const ScratchFolder data;
    {
        SqliteStore store(data.path());
        store.write("NoOfToolCompleted", std::int64_t{15});
        for (const int slot : {9, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30})
            store.write("ToolDoneValue_" + std::to_string(slot), std::int64_t{1});
        for (const char* chore : {"tapFrameSet", "tapTVDoorClose", "chimniPartSet"})
            store.write(chore, std::int64_t{1});
        ASSERT_TRUE(store.flush());
    }
    // The second time round proves that the first was settled, and that the look still asks for its video.
    const auto refuseTwice = [](AtTheSofaPanel& game, int item, std::string_view dialog) {
        for (int round = 0; round < 2; ++round) {
            game.askFor(item, dialog);
            game.escape();
            game.waitForLog("scene: LeavingRoomClean");
        }
    };
    {
        AtTheSofaPanel game(display, data);
        EXPECT_TRUE(game.showsLock(3));
        game.askFor(3, "dialog: A short break");
        game.waitForLog("scene: LeavingRoomClean");
        waitUntil([&] { return game.showsLock(5) && !game.showsLock(3); }, "the badge to go");
        refuseTwice(game, 4, "dialog: A short break");
    }
    AtTheSofaPanel game(display, data, {"--offline"});
    EXPECT_FALSE(game.showsLock(3));
    EXPECT_TRUE(game.showsLock(4));
    refuseTwice(game, 4, "dialog: Whoops!");
}

} // namespace
} // namespace ombrevale::testing
