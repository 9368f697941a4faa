// Plays three whole games in one sitting, and writes them into a folder as the replay scripts game-1 to game-3.

#include "hub/looks.h"
#include "tests/support/whole_game.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace ombrevale::bench {
namespace {

using namespace testing;

constexpr int kGames = 3;

/// A real host says that the picture is saved whenever it is. Its message must not cut into the next touch.
constexpr float kSharingSeconds = 60;

void tryOnTheFreeLooks(RoomPlayer& player)
{
    for (const Decoration& decoration : decorations()) {
        player.chooseCategory(decoration.mainThumb());
        for (const int item : {1, 2}) {
            player.tap(decoration.thumb(item));
            player.game.wait(1);
        }
        player.tap("setting_Close");
    }
}

void share(RoomPlayer& player)
{
    player.tap("SettingBtn_1");
    player.tap("setting_Share");
    player.game.wait(kSharingSeconds);
    player.tap("SettingBtn_");
}

void playWithEverything(RoomPlayer& player)
{
    player.enterRoom();
    share(player);
    player.finishRoom();
    player.tap("setting_Close");
    tryOnTheFreeLooks(player);
    player.goToTitle();
    player.enterRoom();
    playWholeGame(player, 1); // What is left of it: a look to unlock, and the reset.
    player.goToTitle();
    player.game.wait(1);
}

/// Without the pictures, and with a `look` at the end by which two runs of it can be compared.
void writeScript(const std::string& lines, const std::filesystem::path& name)
{
    std::ofstream file(name);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    std::istringstream rest(lines);
    for (std::string line; std::getline(rest, line);)
        if (!line.starts_with("shot "))
            file << line << '\n';
    file << "look" << std::endl;
}

void record(const std::filesystem::path& folder)
{
    Game game;
    RoomPlayer player(game);
    for (int number = 1; number <= kGames; ++number) {
        const std::size_t start = game.script().size();
        playWithEverything(player);
        writeScript(game.script().substr(start), folder / fmt::format("game-{}", number));
    }
}

} // namespace
} // namespace ombrevale::bench

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: record-games FOLDER\n";
        return EXIT_FAILURE;
    }
    ombrevale::bench::record(argv[1]);
}
