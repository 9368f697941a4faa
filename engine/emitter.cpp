/*
 * Runs a particle effect in fixed steps. Each update moves and ages the live particles, drops the
 * spent ones, and only then emits new ones, so places freed in a step can be filled in the same
 * step. A particle gets its random values once, at birth; drawing merely blends its start and end
 * values by age. After emission stops, updates go on until the last particle is gone, and a
 * restart turns them on again.
 */
#include "engine/emitter.h"

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/random.h"

namespace ombrevale {
namespace {

Rgba vary(Random& random, Rgba color, Rgba variance)
{
    // The variance can push a channel out of range, and draw turns the blended channels into bytes
    // without checking them again.
    const auto channel = [&](float value, float range) { return std::clamp(random.around(value, range), 0.0f, 1.0f); };
    return {channel(color.red, variance.red), channel(color.green, variance.green), channel(color.blue, variance.blue),
            channel(color.alpha, variance.alpha)};
}

} // namespace

Emitter::Emitter(EmitterSettings settings)
    : settings_(std::move(settings)), texture_(engine().pictures().get(settings_.texture))
{
    // A negative count would become a huge size once cast. Emission stays within this count, so
    // the vector need not grow later.
    particles_.reserve(static_cast<std::size_t>(std::max(0, settings_.totalParticles)));
    restart();
}

// Without settings the total is 0, which leaves emit no room for even one particle.
Emitter::Emitter(std::string_view file)
    : Emitter(engine().assets().emitterSettings(file).value_or(EmitterSettings{.totalParticles = 0}))
{
}

void Emitter::restart()
{
    particles_.clear();
    owed_ = 0;
    stepsEmitted_ = 0;
    emitting_ = true;
    setUpdating(true);
}

void Emitter::update()
{
    for (Particle& particle : particles_) {
        Vec2 acceleration = settings_.gravity;
        // A particle right at the centre has no outward direction, and dividing by its distance of
        // 0 would spoil its velocity for good.
        if (particle.radialAcceleration != 0 && particle.offset != Vec2{})
            acceleration += particle.offset * (particle.radialAcceleration / distance(particle.offset, {}));
        particle.velocity += acceleration * kStepSeconds;
        // Uses the velocity just updated, so the order of these two lines affects the path.
        particle.offset += particle.velocity * kStepSeconds;
        particle.age += particle.ageing;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });

    if (emitting_) {
        emit();
    } else if (particles_.empty()) {
        setUpdating(false);
        if (removesItself_)
            removeFromParent();
    }
}

void Emitter::emit()
{
    const float room = static_cast<float>(settings_.totalParticles) - static_cast<float>(particles_.size());
    // The fraction left over carries into the next step: at 50 per second each step adds 0.833, so
    // the first emits nothing and the second emits one and keeps 0.667. Capping at the free room
    // keeps a full emitter from saving up a burst.
    owed_ = std::min(owed_ + settings_.emissionRate * kStepSeconds, room);
    for (; owed_ >= 1; --owed_)
        particles_.push_back(newParticle());
    // Counted after emitting, so a duration of 0 still gets one step of emission; 0.5 seconds gets
    // 30. A negative duration never stops.
    if (settings_.duration >= 0 && ++stepsEmitted_ >= stepsIn(settings_.duration))
        stop();
}

Emitter::Particle Emitter::newParticle() const
{
    const EmitterSettings& s = settings_;
    Random& random = engine().random();
    const float direction = radians(random.around(s.angle, s.angleVariance));
    const float startSize = std::max(0.0f, random.around(s.startSize, s.startSizeVariance));
    // Braced initialisers run in order, so moving a random draw changes what a given seed
    // produces. Life is held to at least one step, which keeps the division sound and ageing at 1
    // or below: a life of 1 second ages by 1/60 a step. A negative end size copies the start size
    // already drawn.
    return {
        .birthplace = toScene({}),
        .offset = {random.around(0, s.positionVariance.x), random.around(0, s.positionVariance.y)},
        .velocity = Vec2{std::cos(direction), std::sin(direction)} * random.around(s.speed, s.speedVariance),
        .radialAcceleration = random.around(s.radialAcceleration, s.radialAccelerationVariance),
        .age = 0,
        .ageing = kStepSeconds / std::max(kStepSeconds, random.around(s.life, s.lifeVariance)),
        .startSize = startSize,
        .endSize = s.endSize < 0 ? startSize : std::max(0.0f, random.around(s.endSize, s.endSizeVariance)),
        .startSpin = radians(random.around(s.startSpin, s.startSpinVariance)),
        .endSpin = radians(random.around(s.endSpin, s.endSpinVariance)),
        .startColor = vary(random, s.startColor, s.startColorVariance),
        .endColor = vary(random, s.endColor, s.endColorVariance),
    };
}

void Emitter::draw(DrawList& list, const Transform& toScene) const
{
    if (!texture_)
        return;
    for (const Particle& p : particles_) {
        const auto now = [&p](float start, float end) { return start + (end - start) * p.age; };
        const auto byte = [&now](float start, float end) { return static_cast<std::uint8_t>(now(start, end) * 255); };
        const float half = now(p.startSize, p.endSize) / 2;
        const float spin = now(p.startSpin, p.endSpin);
        // Half the picture's x axis, turned clockwise by the spin. Its y axis is the same vector a
        // quarter turn further counter-clockwise, and the rectangle from -1 to 1 then restores the
        // full size.
        const Vec2 heading = Vec2{std::cos(spin), -std::sin(spin)} * half;
        // Free particles keep the scene position of their birth, but their offset still turns and
        // scales with the emitter as it is now.
        const Transform place{toScene.turn(heading), toScene.turn({-heading.y, heading.x}),
                              (grouped_ ? toScene.origin : p.birthplace) + toScene.turn(p.offset)};
        list.add({.corners = place.corners({-1, -1, 2, 2}),
                  .texture = texture_->texture(),
                  .color = {byte(p.startColor.red, p.endColor.red), byte(p.startColor.green, p.endColor.green),
                            byte(p.startColor.blue, p.endColor.blue)},
                  .opacity = static_cast<std::uint8_t>(now(p.startColor.alpha, p.endColor.alpha) * opacity()),
                  .additive = settings_.additive},
                 globalZ());
    }
}

} // namespace ombrevale
