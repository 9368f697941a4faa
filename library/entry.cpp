/*
 * Starts the application and takes the host's calls, posting their work to the engine instead of
 * doing it on the caller's thread.
 */
#include "library/entry.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "library/scenes.h"
#include "shell/bridge.h"
#include "shell/game_application.h"

extern "C" ombrevale::Application* ombrevale_start()
{
    using namespace ombrevale;
    static std::unique_ptr<GameApplication> application;
    writeLog("main", "Ombrevale is starting");
    // A second call destroys the earlier application, so pointers to it become invalid.
    application = std::make_unique<GameApplication>(sceneFor);
    return application.get();
}

namespace ombrevale {

void callSetRewardedVideoCompleted()
{
    Engine::post([] { BridgeClass::setRewardedVideoCompleted(); });
}

void callBackOnKeyBack()
{
    Engine::post([] { engine().end(); });
}

void callScaleMyView() {}

} // namespace ombrevale
