#include "library/scenes.h"

#include "shell/router.h"
#include "shell/title_screen.h"

namespace ombrevale {

ScenePtr sceneFor(int sceneIndex)
{
    switch (sceneIndex) {
    case kTitleScene:
        return MainScreen::createScene();
    default:
        return nullptr;
    }
}

} // namespace ombrevale
