#pragma once

#include "engine/audio_device.h"
#include "host/desktop/subsystem.h"
#include "host/handle.h"
#include "host/warn.h"
#include "host/workers.h"

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

namespace ombrevale {

/// The sound device, through SDL2_mixer. Music is streamed. The effects are all decoded by a worker while the first
/// loading screen shows, so that none of them holds up a frame.
///
/// A stopped loop fades out over 15 ms, unless it is paused. An effect that plays once stops at once, as the rubs that
/// follow one another need, and at the end everything falls silent at once.
///
/// While music and effects are both paused the device is given up, because even mixing silence keeps a thread awake.
/// Afterwards the music goes on where it was and the loops start again; the tails of other effects are lost.
class Speakers : public AudioDevice {
public:
    /// Throws a `std::runtime_error` if there is no device.
    Speakers(std::filesystem::path folder, Warn warn);
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers() override;

    void playMusic(std::string_view name, Playback playback) override;
    void setMusicVolume(float volume) override { change(musicVolume_, volume); }
    void pauseMusic() override { change(musicPaused_, true); }
    void resumeMusic() override { change(musicPaused_, false); }

    EffectId playEffect(std::string_view name, Playback playback) override;
    void setEffectsVolume(float volume) override { change(effectsVolume_, volume); }
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override { change(effectsPaused_, true); }
    void resumeAllEffects() override { change(effectsPaused_, false); }

    void end() override;

private:
    static constexpr int kChannels = 32;

    using Effect = Prefetched<Handle<Mix_Chunk, Mix_FreeChunk>>;

    /// What a channel played last.
    struct Playing {
        EffectId id = 0;
        Mix_Chunk* loop = nullptr; ///< Null for an effect that plays once.
    };

    struct Tune {
        std::string name;
        Playback playback;
        double position = 0; ///< Where to start, in seconds.
    };

    template <class Setting>
    void change(Setting& setting, Setting value)
    {
        setting = value;
        applySettings();
    }

    void applySettings();
    void openDevice();
    void closeDevice();
    void finishDecoding();
    void startTune();
    void stopChannel(int channel);
    const Effect& effect(std::string_view name);
    [[nodiscard]] int freeChannel() const;
    void warnOf(std::string_view name);

    Subsystem audio_{SDL_INIT_AUDIO};
    std::filesystem::path folder_;
    Warn warn_;
    std::set<std::string> warnedOf_;
    bool open_ = false;
    bool musicPaused_ = false;
    bool effectsPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::optional<Tune> tune_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Effect, std::less<>> effects_;
    std::array<Playing, kChannels> channels_;
    std::array<int, kChannels> framesFaded_{}; ///< Frames of the fade out, written by the audio thread.
    EffectId lastId_ = 0;
    Workers decoder_{1};
};

/// The speakers, or else a warning and silence.
[[nodiscard]] std::unique_ptr<AudioDevice> openAudio(const std::filesystem::path& folder, const Warn& warn);

} // namespace ombrevale
