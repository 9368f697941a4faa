/*
 * Runs each listed playthrough from the title screen, on two screen sizes, with a clumsy hand, and
 * given up halfway. A Visit notes the scene, textures and saved keys before it opens the task, and
 * its checks at the end are measured against those notes. The three full runs must store the
 * task's keys; the abandoned run must store none.
 */
#include "tests/support/playthrough.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {

void PrintTo(const Playthrough& playthrough, std::ostream* out)
{
    *out << playthrough.name;
}

namespace {

using ::testing::IsEmpty;

/// A task opened over the title screen, which it must return to.
class Visit {
public:
    Visit(const Playthrough& task, Size view, Player::Manner manner = Player::Manner::Careful)
        : game({.view = view}), player(game, manner), task_(task)
    {
        // The notes are taken two seconds into the title screen and before openTask, or the task's
        // own scene and textures would slip into the baseline.
        game.wait(2);
        home_ = game.engine.runningScene();
        texturesBefore_ = game.renderer.textures.size();
        savedBefore_ = game.store.saved;
        openTask(game, task.task, task.instance);
        EXPECT_EQ(game.scene(), task.scene);
    }

    void playToTheEnd()
    {
        task_.play(player);
        player.waitUntil([this] { return !keysWritten().empty(); }, "the job to be stored");
        game.wait(1.5f);
        game.snapshot();
        player.tap("WellDone_ContBtn");
        expectBackHome();
        EXPECT_EQ(keysWritten(), task_.stores);
    }

    void expectBackHome()
    {
        player.waitUntil([this] { return game.engine.runningScene() == home_; }, "the scene beneath");
        EXPECT_THAT(game.audio.runningLoops(), IsEmpty());
        EXPECT_LE(game.renderer.textures.size(), texturesBefore_);
    }

    [[nodiscard]] std::set<std::string> keysWritten() const
    {
        std::set<std::string> keys;
        for (const auto& [key, value] : game.store.saved)
            if (!savedBefore_.contains(key))
                keys.insert(key);
        return keys;
    }

    Game game;
    Player player;

private:
    const Playthrough& task_;
    const Scene* home_;
    std::size_t texturesBefore_;
    Saved savedBefore_;
};

using Task = ::testing::TestWithParam<Playthrough>;

TEST_P(Task, IsPlayedOnATablet)
{
    Visit(GetParam(), kTablet).playToTheEnd();
}

TEST_P(Task, IsPlayedOnAPhone)
{
    Visit(GetParam(), kPhone).playToTheEnd();
}

TEST_P(Task, IsFinishedByAClumsyPlayer)
{
    Visit(GetParam(), kTablet, Player::Manner::Clumsy).playToTheEnd();
}

TEST_P(Task, ClosedMidwayStoresNothing)
{
    int moves = 0;
    {
        Visit whole(GetParam(), kTablet);
        GetParam().play(whole.player);
        moves = whole.player.moves();
    }
    Visit visit(GetParam(), kTablet);
    // A complete run in its own scope counts the moves first: if it took 41, the second player
    // gives up at 20.
    visit.player.loseInterestAfter(moves / 2);
    EXPECT_THROW(GetParam().play(visit.player), LostInterest);
    // The exception can leave the finger down, and it must come up before the close button is
    // tapped.
    visit.player.lift();
    visit.player.tap("setting_Close");
    visit.expectBackHome();
    EXPECT_THAT(visit.keysWritten(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Every, Task, ::testing::ValuesIn(playthroughs()), ::testing::PrintToStringParamName());

} // namespace
} // namespace ombrevale::testing
