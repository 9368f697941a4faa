/*
 * Builds sprites, backgrounds and emitters and adds each to a parent node, which owns it; callers
 * get a plain reference that is good while the node lives. `place` adds a pose to what
 * `createSprite` makes, and `placeAll` does so for a table, keeping its order. `setParticle` hands
 * nothing back, since its burst removes itself.
 */
#include "shell/sprites.h"

#include "shell/screen.h"
#include "shell/sounds.h"

namespace ombrevale {
namespace {

constexpr int kSparkleZ = 1000;

EmitterSettings starBurst(int count, float seconds, Vec2 spread)
{
    // A variance as large as the colour itself gives every star a colour of its own.
    constexpr Rgba kFull{1, 1, 1, 1};
    // The rate is per second, so the small burst, 50 for 0.3 s, gives out about 15 stars.
    return {.texture = "star1.png",
            .additive = true,
            .totalParticles = count,
            .emissionRate = static_cast<float>(count),
            .duration = seconds,
            .life = 1,
            .lifeVariance = 0.5f,
            .positionVariance = spread,
            .angle = 90,
            .angleVariance = 360,
            .speed = 20,
            .speedVariance = 5,
            .startSize = 30,
            .startSizeVariance = 10,
            .startSpinVariance = 180,
            .endSpinVariance = 180,
            .startColor = kFull,
            .startColorVariance = kFull,
            .endColor = kFull,
            .endColorVariance = kFull};
}

} // namespace

Sprite& createSprite(Node& parent, std::string_view picture, Vec2 position, int z, float scaleX, float scaleY)
{
    Sprite& sprite = parent.add(std::make_shared<Sprite>(picture), z);
    sprite.setPosition(position);
    sprite.setScale({scaleX, scaleY});
    return sprite;
}

Sprite& createSpriteBG(Node& parent, std::string_view picture, Vec2 position, int z, float scaleX, float scaleY)
{
    Sprite& background = createSprite(parent, picture, position, z, scaleX, scaleY);
    // One picture length along the long axis. The copies are children of the background, so a
    // picture 1000 high, with its centre at 500, gets them at -500 and 1500. They are flipped
    // along that same axis, so that the edges that meet are alike.
    const Vec2 length = byShape(Vec2{0, background.size().height}, Vec2{background.size().width, 0});
    for (const Vec2 offset : {-length, length})
        place(background, {picture, background.centre() + offset, {.flipX = isLandscape(), .flipY = !isLandscape()}});
    return background;
}

Sprite& place(Node& parent, const Placement& placement)
{
    const Pose& pose = placement.pose;
    Sprite& sprite = createSprite(parent, placement.picture, placement.position, pose.z, pose.scale.x, pose.scale.y);
    sprite.setAnchor(pose.anchor);
    sprite.setRotation(pose.rotation);
    sprite.setFlippedX(pose.flipX);
    sprite.setFlippedY(pose.flipY);
    // Opacity is also the state, so a sprite placed with the default 255 counts as
    // `State::Available` until the caller sets another.
    sprite.setOpacity(pose.opacity);
    sprite.setVisible(!pose.hidden);
    return sprite;
}

Sprites placeAll(Node& parent, std::span<const Placement> table)
{
    Sprites sprites;
    for (const Placement& placement : table)
        sprites.push_back(&place(parent, placement));
    return sprites;
}

std::vector<PicturePtr> loadFrames(std::initializer_list<std::string_view> pictures)
{
    std::vector<PicturePtr> frames;
    for (const std::string_view picture : pictures)
        frames.push_back(engine().pictures().get(picture));
    return frames;
}

Emitter& placeEmitter(Node& parent, std::string_view file, Vec2 position, EmitterPose pose)
{
    Emitter& emitter = parent.add(std::make_shared<Emitter>(file), pose.z);
    emitter.setPosition(position);
    emitter.setGrouped(pose.grouped);
    // By default the emitter is silenced here and waits for a `restart`.
    if (!pose.running)
        emitter.stop();
    return emitter;
}

void setParticle(Node& parent, Vec2 point, bool big)
{
    if (big)
        playSound("ViewDone.mp3");
    else
        playSparkleSound();
    Emitter& stars = parent.add(
        std::make_shared<Emitter>(big ? starBurst(100, 2, {500, 800}) : starBurst(50, 0.3f, {100, 100})), kSparkleZ);
    // The big burst ignores `point`.
    stars.setPosition(big ? designCentre() : point);
    stars.removeWhenBurntOut();
}

void sparkleAt(const Node& node)
{
    // The node's position is measured in its parent, so the stars go there too. The node must have
    // a parent.
    setParticle(*node.parent(), node.position(), false);
}

} // namespace ombrevale
