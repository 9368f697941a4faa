#pragma once

#include <cstdint>
#include <string_view>

namespace ombrevale {

/// Names one playing of an effect. Ids are never used twice, and 0 is never one.
using EffectId = std::uint32_t;

enum class Playback { Once, Loop };

/// One piece of music and any number of effects, by file name. Volumes run from 0 to 1, start at 1, and apply to what
/// is already playing too.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void playMusic(std::string_view name, Playback playback) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    virtual EffectId playEffect(std::string_view name, Playback playback) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    /// Does nothing for an effect that has already ended.
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    /// Stops everything and frees what is loaded. Sounds asked for afterwards still play.
    virtual void end() = 0;
};

} // namespace ombrevale
