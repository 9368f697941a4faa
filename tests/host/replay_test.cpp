/*
 * Runs the replay program as a child process, feeds it a script, and checks the scenes it prints,
 * its errors, its exit status and the files it leaves. `replay` starts the program, and `looks`
 * builds on it for scripts that must succeed. Tests of failing runs go to `replay` or `Process`
 * directly, since `looks` reports a non-zero exit as a failure.
 */
#include "host/sqlite_store.h"
#include "tests/host/support/real_game.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sstream>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

Process replay(std::string_view script, Words options = {})
{
    // The program and `-`, which has it read the script from its input, must come before the
    // caller's options.
    options.insert(options.begin(), {kReplayProgram, "-"});
    return Process(options, {}, script);
}

/// The lines that a script prints.
Words looks(std::string_view script, Words options = {})
{
    Process tool = replay(script, std::move(options));
    EXPECT_EQ(tool.exitStatus(), 0) << tool.errors();
    Words lines;
    std::istringstream output(tool.output());
    for (std::string line; std::getline(output, line);)
        lines.push_back(line);
    return lines;
}

auto shows(std::string_view scene)
{
    // Doubled braces print as single ones. The match runs on into the first sprite, so a scene
    // without sprites does not pass.
    return StartsWith(fmt::format(R"({{"scene": "{}", "sprites": [{{"picture": )", scene));
}

TEST(Replay, StartsAtTheLoadingScreenAndOpensScenesThroughIt)
{
    const Words lines = looks("look\n\n  # The title.\nwait 2.1 # and a little\nlook\nopen 0\nlook\nwait 2.1\nlook\n"
                              "open 14 3\nlook");
    ASSERT_THAT(lines, ElementsAre(shows("LoadingScreen"), shows("MainScreen"), shows("LoadingScreen"),
                                   shows("LVR_TVRepairing"), shows("LoadingScreen")));
    EXPECT_THAT(lines[0],
                HasSubstr(R"({"picture": "LoadingScreen.png", "box": [0.00, 0.00, 768.00, 1024.00], "opacity": 255})"));
    EXPECT_THAT(lines[0], ::testing::EndsWith("}]}"));
}

TEST(Replay, OneScriptPressesTheSameButtonOnEveryUprightScreen)
{
    // The cancelled touch ends at 60 100, the same point that the second touch presses, so only a
    // touch that ends with `up` may bring the share button.
    for (const char* size : {"768x1024", "450x1000"})
        EXPECT_THAT(looks("wait 6\ndown 300 100\nmove 60 100\ncancel\nwait 2\nlook\ndown 60 100\nup\nwait 2\nlook",
                          {"--size", size}),
                    ElementsAre(Not(HasSubstr("setting_Share")), HasSubstr("setting_Share")))
            << size;
}

TEST(Replay, AShotHasTheScreensSizeAndDependsOnlyOnTheSeed)
{
    const ScratchFolder folder;
    const auto shoot = [&](const char* seed) {
        looks(fmt::format("wait 5\nshot {}", (folder / "shot.png").string()), {"--size", "512x384", "--seed", seed});
        // Each shot overwrites the last one, so its bytes are read before the next run.
        return readFile(folder / "shot.png");
    };
    const std::string first = shoot("7");
    EXPECT_TRUE(shoot("7") == first);
    EXPECT_FALSE(shoot("8") == first);

    const Surface picture = loadBitmap(folder / "shot.png");
    EXPECT_EQ(std::pair(picture->w, picture->h), std::pair(512, 384));
}

TEST(Replay, StoresOnlyInTheDataFolderThatItIsGiven)
{
    const ScratchFolder home, data;
    EXPECT_EQ(Process({kReplayProgram, "-"},
                      {"HOME=" + home.path().string(), "XDG_DATA_HOME=" + home.path().string(),
                       "TMPDIR=" + home.path().string()},
                      "wait 3")
                  .exitStatus(),
              0);
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));

    looks("wait 3", {"--data-dir", data.path()});
    EXPECT_EQ(SqliteStore(data.path()).read("isTrakingPermissionShown"), Store::Value(std::int64_t{1}));
}

TEST(Replay, ABadLineEndsTheRunAndIsNamedByItsNumber)
{
    for (const char* line : {"jump", "wait", "wait -1", "wait 1s", "wait nan", "down 1", "move 1 2 3", "up 1", "open x",
                             "open 11 2", "open 19 0", "open 3 1", "shot", "shot /dev/full", "look here"}) {
        // The bad line is the third only if the comment is counted, and the empty output shows
        // that the `look` after it never ran.
        Process tool = replay(fmt::format("# A comment counts.\nback\n{}\nlook\n", line));
        EXPECT_EQ(tool.exitStatus(), 1) << line;
        EXPECT_THAT(tool.errors(), HasSubstr("line 3: ")) << line;
        EXPECT_EQ(tool.output(), "") << line;
    }
    for (const char* script : {"no such script", "/"})
        EXPECT_EQ(Process({kReplayProgram, script}).exitStatus(), 1) << script;
}

TEST(Replay, AShotBeyondTheLimitOnFileSizesIsALineThatFailsNotAKill)
{
    const ScratchFolder folder;
    // `exec` puts the program in the shell's place, so the limit holds for it and the exit status
    // is its own. Writing past the limit raises SIGXFSZ, which kills by default; status 1 means
    // that the program met a failed write instead.
    Process tool({"/bin/sh", "-c", fmt::format("ulimit -f 8 && exec '{}' -", kReplayProgram)}, {},
                 fmt::format("wait 1\nshot {}\n", (folder.path() / "screen.png").string()));
    EXPECT_EQ(tool.exitStatus(), 1) << tool.errors();
    EXPECT_THAT(tool.errors(), HasSubstr("line 2: cannot write"));
}

} // namespace
} // namespace ombrevale::testing
