#pragma once

#include "engine/emitter_settings.h"
#include "engine/node.h"

#include <string_view>

namespace ombrevale {

/// A particle effect. It emits from the moment it is built unless it is stopped; its opacity dims all its particles.
class Emitter : public Node {
public:
    explicit Emitter(EmitterSettings settings);
    /// From a `.plist` file. With a missing one it shows nothing.
    explicit Emitter(std::string_view file);

    /// Clears the particles and starts emitting anew.
    void restart();
    /// Stops emitting. The particles in flight live on.
    void stop() { emitting_ = false; }

    [[nodiscard]] bool emitting() const { return emitting_; }

    /// How long it emits after a start, or `EmitterSettings::kForever`.
    void setDuration(float seconds) { settings_.duration = seconds; }

    /// Grouped particles move with the emitter. Free ones, the default, are left behind where they were born.
    void setGrouped(bool grouped) { grouped_ = grouped; }

    void removeWhenBurntOut() { removesItself_ = true; }

private:
    struct Particle {
        Vec2 birthplace; ///< In the scene.
        Vec2 offset;
        Vec2 velocity;
        float radialAcceleration;
        float age; ///< From 0 to 1.
        float ageing;
        float startSize, endSize;
        float startSpin, endSpin;
        Rgba startColor, endColor;
    };

    void update() override;
    void draw(DrawList& list, const Transform& toScene) const override;
    void emit();
    [[nodiscard]] Particle newParticle() const;

    EmitterSettings settings_;
    PicturePtr texture_;
    std::vector<Particle> particles_;
    float owed_ = 0;
    int stepsEmitted_ = 0;
    bool emitting_ = false;
    bool grouped_ = false;
    bool removesItself_ = false;
};

} // namespace ombrevale
