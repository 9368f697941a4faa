/*
 * Turns the engine's draw list into a list of pictures with their places in the running scene's
 * root layer.
 */
#include "engine/inspect.h"

#include "engine/engine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace ombrevale {
namespace {

std::string className(const Node& node)
{
    const char* mangled = typeid(node).name();
    // The demangled name is allocated with malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                            &std::free);
    const std::string_view name = plain ? plain.get() : mangled;
    // "ombrevale::Layer" gives "Layer". Without a colon, npos + 1 is 0 and the whole name is kept.
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace

Sight inspect(Engine& engine)
{
    const Scene* scene = engine.runningScene();
    if (!scene)
        return {};
    const Transform rootToScene = scene->root().sceneTransform();
    const auto inRoot = [&](std::array<Vec2, 4> corners) {
        for (Vec2& corner : corners)
            corner = rootToScene.undo(corner);
        return corners;
    };

    // With the root unscaled and moved to (-100, 0) in an unmoved scene, the screen's left edge is
    // at x 100.
    Sight sight{className(scene->root()), Rect::around(inRoot(Transform().corners(Rect::at({}, engine.designSize()))))};
    for (const Quad& quad : engine.drawList().quads())
        if (quad.sprite) {
            const std::array<Vec2, 4> corners = inRoot(quad.corners);
            sight.sprites.push_back({quad.sprite->name(), Rect::around(corners), quad.opacity, quad.color, corners});
        }
    return sight;
}

} // namespace ombrevale
