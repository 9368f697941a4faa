/*
 * Pushes loading scenes with different targets and connections, then checks the label, the host
 * calls, the messages and the scene reached two seconds later. One test walks a table of routes
 * with a new game for each row. The other makes its attempts in a single game, so that a reward
 * left over from an earlier video would show.
 */
#include "shell/bridge.h"
#include "shell/router.h"
#include "tests/support/game.h"

#include <gmock/gmock.h>

namespace ombrevale::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Names = std::vector<std::string>;

enum class Connection { Online, Offline, NoMethods };

struct Route {
    ScenePtr (*create)(int, bool);
    int index;
    bool wanted;
    Connection connection;
    // Compared with the whole text of a label, so "Video Ad is" does not pass for "Ad is".
    std::string label;
    Names calls;
    Names messages;
    std::string arrivesAt;
};

TEST(Router, AsksTheHostOnlyWhenWantedAndConnectedAndThenSwitches)
{
    const auto screen = LoadingScreen::createScene;
    const auto video = LoadingVideo::createScene;
    const Names ad{"ShowFullScreenAd", "showBannerAd", "requestFullScreenAd"};
    const Names reward{"ShowRewardedVideo", "showBannerAd", "requestRewardedVideo"};
    using enum Connection;
    // The two loaders read an index differently: 30 takes the screen loader to a Layer but leaves
    // the video loader where it is. A row that ends in the loader's own name expects no switch.
    const Route routes[] = {
        {screen, 30, true, Online, "Ad is", ad, {}, "Layer"},
        {screen, 30, true, Offline, "Resources are", {}, {}, "Layer"},
        {screen, 32, true, NoMethods, "Resources are", {}, {}, "MainScreen"},
        {screen, 21, false, Online, "Resources are", {}, {}, "LoadingScreen"},
        {screen, -1, false, Online, "Resources are", {}, {}, "LoadingScreen"},
        {screen, 33, false, Online, "Resources are", {}, {}, "LoadingScreen"},
        {video, 1, true, Online, "Video Ad is", reward, {}, "Layer"},
        {video, 1, true, Offline, "Video Ad is", {}, {"Whoops!"}, "Layer"},
        {video, 0, false, Online, "Resources are", {}, {}, "MainScreen"},
        {video, 30, false, Online, "Resources are", {}, {}, "LoadingVideo"},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(&route - routes);
        Game game;
        // Start-up's own loading screen would move on to the title within the same two seconds, so
        // a bare layer replaces it. The calls are cleared afterwards because start-up has already
        // requested both kinds of advertisement.
        game.engine.replaceScene(sceneOf<Layer>());
        game.step();
        game.host.calls.clear();
        game.host.online = route.connection == Online;
        game.host.hasMethods = route.connection != NoMethods;

        game.engine.pushScene(route.create(route.index, route.wanted));
        EXPECT_TRUE(game.renderer.holds(route.label));
        game.wait(2);
        EXPECT_THAT(game.host.calls, ElementsAreArray(route.calls));
        EXPECT_THAT(game.host.messages, ElementsAreArray(route.messages));
        EXPECT_EQ(game.scene(), route.arrivesAt);
    }
}

TEST(Router, OnlyAVideoWatchedThisTimeRewards)
{
    Game game;
    const auto attempt = [&](bool online, bool watched) {
        game.host.online = online;
        game.host.watchesVideos = watched;
        game.engine.pushScene(LoadingVideo::createScene(LoadingVideo::kBack, true));
        game.wait(2);
        return BridgeClass::checkRewardedVideoCompleted();
    };
    // Braced values are evaluated from left to right, so both failures follow a success: the
    // second attempt is offline and the fourth is not watched to its end.
    const std::array rewards{attempt(true, true), attempt(false, true), attempt(true, true), attempt(true, false)};
    EXPECT_THAT(rewards, ElementsAre(true, false, true, false));
}

} // namespace
} // namespace ombrevale::testing
