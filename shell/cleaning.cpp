/*
 * Places stains and tool effects, and turns strokes into changes of opacity and sound. Nothing
 * here keeps a counter: a node's opacity is its own progress, which Pace reads and moves, and a
 * delay running on a gate node is the timer that RubSound checks.
 */
#include "shell/cleaning.h"

#include "shell/sounds.h"

namespace ombrevale {
namespace {

constexpr Vec2 kNozzle{13.68f, 201.2f};

void addStain(Stains& stains, Node& parent, const StainPlacement& row)
{
    Sprite& dirt = place(parent, row.dirt);
    const Vec2 scale = row.foam.scale;
    Sprite& foam =
        place(dirt, {"LVR_SprayBubble.png", dirt.centre() + row.foam.offset, {.scale = scale, .opacity = 0}});
    // The delay is inside the loop, so it returns in every cycle: the third stain waits 0.2 s
    // before each wobble, the first not at all.
    foam.run(forever(delay(0.1f * static_cast<float>(stains.size())), scaleTo(0.5f, scale + Vec2{0.05f, 0.1f}),
                     scaleTo(0.5f, scale + Vec2{0.1f, 0.05f}), scaleTo(0.8f, scale)));
    stains.push_back({&dirt, &foam});
}

} // namespace

void Pace::nudge(Node& node) const
{
    // The sum is an int, so opacity 3 with step -5 gives -2 and is clamped to 0 instead of
    // wrapping round.
    node.setOpacity(static_cast<std::uint8_t>(std::clamp(node.opacity() + step, 0, 255)));
}

bool Pace::hit(Node& node) const
{
    nudge(node);
    // With kRubPace a full 255 falls to 80 after 35 hits; the 36th makes it 75, past the limit of
    // 79, so it jumps to 0.
    if (step < 0 ? node.opacity() <= limit : node.opacity() >= limit)
        node.setOpacity(goal());
    return isDone(node);
}

bool RubSound::play(Node& gate) const
{
    if (file.empty() || gate.runsAction())
        return false;
    // Any other action running on the gate would mute the sound too.
    gate.run(delay(throttle));
    playSFX(file);
    return true;
}

Stains placeStains(Node& parent, std::span<const StainPlacement> table)
{
    Stains stains;
    for (const StainPlacement& row : table)
        addStain(stains, parent, row);
    return stains;
}

Stains placeStains(Node& parent, std::span<const Placement> table, Foam foam)
{
    Stains stains;
    for (const Placement& dirt : table)
        addStain(stains, parent, {dirt, foam});
    return stains;
}

Action rigSprayBottle(Sprite& bottle)
{
    // The returned action refers to this emitter, so it must not outlive it.
    Emitter& mist = placeEmitter(bottle, "SprayParticle.plist", kNozzle, {.grouped = true});
    mist.setDuration(0.2f);
    const auto puff = [&mist] {
        mist.restart();
        playSound("sponge rub.mp3");
    };
    return forever(animate(loadFrames({"LVR_SprayTool_1.png", "LVR_SprayTool_2.png"}), 0.5f), call(puff));
}

void addSpongeBubbles(Sprite& sponge)
{
    placeEmitter(sponge, "SpongeBubblePart.plist", sponge.centre(), {.z = -1, .running = true});
}

} // namespace ombrevale
