/*
 * Tests touches against nodes and turns a hit on a button into a delayed action guarded by a lock.
 */
#include "shell/controls.h"

#include "shell/sounds.h"
#include "shell/state.h"

namespace ombrevale {

bool touches(const Touch& touch, const Node& node)
{
    // A node's box is in its parent's space, so the scene point is converted first; the node must
    // have a parent.
    return node.box().contains(node.parent()->fromScene(touch.location));
}

bool pressButton(const Touch& touch, Node& button, Node& lock, Callback act)
{
    if (!lock.is(State::Available) || !touches(touch, button))
        return false;
    TapButton();
    lock.set(State::Busy);
    // The action runs after the 0.4 s dip. Nothing here frees the lock, so whoever wants another
    // press must make it available again.
    button.run(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1), call(std::move(act))));
    return true;
}

bool pressButton(const Touch& touch, Node& button, Callback act)
{
    return pressButton(touch, button, button, std::move(act));
}

void lockForASecond(Node& node)
{
    node.set(State::Busy);
    node.run(fadeIn(1));
}

ColorLayer& addDimLayer(Node& parent, std::uint8_t opacity, int z)
{
    ColorLayer& dim = parent.add(std::make_shared<ColorLayer>(kBlack, opacity), z);
    dim.setScale(3);
    return dim;
}

} // namespace ombrevale
