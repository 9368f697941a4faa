#include "library/scenes.h"

#include "shell/router.h"

namespace ombrevale {

ScenePtr sceneFor(int sceneIndex)
{
    switch (sceneIndex) {
    default:
        return nullptr;
    }
}

} // namespace ombrevale
