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
class Speakers : public AudioDevice {
public:
    /// Throws a `std::runtime_error` if there is no device.
    Speakers(std::filesystem::path folder, Warn warn);
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers() override;

    void playMusic(std::string_view name, Playback playback) override;
    void setMusicVolume(float volume) override;
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

    EffectId playEffect(std::string_view name, Playback playback) override;
    void setEffectsVolume(float volume) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override { Mix_HaltChannel(kAllChannels); }
    void pauseAllEffects() override { Mix_Pause(kAllChannels); }
    void resumeAllEffects() override { Mix_Resume(kAllChannels); }

    void end() override;

private:
    static constexpr int kChannels = 32;
    static constexpr int kAllChannels = -1;

    using Effect = Prefetched<Handle<Mix_Chunk, Mix_FreeChunk>>;

    /// What a channel played last.
    struct Playing {
        EffectId id = 0;
        Playback playback = Playback::Once;
    };

    const Effect& effect(std::string_view name);
    [[nodiscard]] int freeChannel() const;
    void warnOf(std::string_view name);

    Subsystem audio_{SDL_INIT_AUDIO};
    std::filesystem::path folder_;
    Warn warn_;
    std::set<std::string> warnedOf_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Effect, std::less<>> effects_;
    std::array<Playing, kChannels> channels_;
    EffectId lastId_ = 0;
    std::optional<Workers> decoder_{1};
};

/// The speakers, or else a warning and silence.
[[nodiscard]] std::unique_ptr<AudioDevice> openAudio(const std::filesystem::path& folder, const Warn& warn);

} // namespace ombrevale
