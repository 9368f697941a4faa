#pragma once

#include "engine/audio_device.h"

#include <string_view>

namespace ombrevale {

/// Once; several may overlap.
void playSound(std::string_view name);

/// The one exclusive effect: it cuts off the one before. An empty name only cuts off.
void playSFX(std::string_view name);

void TapItem();
void TapButton();

/// One of the praise voices, at random.
void appritiation();

/// One of the two small sparkles, at random.
void playSparkleSound();

/// Sound is switched off through the volumes; nothing is skipped.
void silenceSound();
void restoreSound();

/// An effect that repeats until it is stopped, and at the latest until this object goes.
class LoopingSound {
public:
    LoopingSound() = default;
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;
    ~LoopingSound();

    void start(std::string_view name);

    /// Ends the loop together with every other effect that is playing.
    void stopAllEffects();

private:
    EffectId id_ = 0;
};

} // namespace ombrevale
