#include "host/desktop/speakers.h"

#include "host/desktop/muted_stderr.h"
#include "host/silence.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ombrevale {
namespace {

/// The rate that the sounds are baked at. A device with another gets the mix resampled, and not each sound, which would
/// leave a click in a loop.
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;

/// A longer file is music, and is not decoded ahead.
constexpr std::uintmax_t kLongestEffectBytes = 500'000;

int loopsFor(Playback playback)
{
    return playback == Playback::Loop ? -1 : 0;
}

int levelOf(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool openDevice()
{
    const MutedStderr muted;
    return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
}

} // namespace

Speakers::Speakers(std::filesystem::path folder, Warn warn) : folder_(std::move(folder)), warn_(std::move(warn))
{
    if (!audio_.running() || !openDevice())
        throw std::runtime_error(SDL_GetError());
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);

    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(folder_, unreadable))
        if (file.path().extension() == ".mp3" && file.file_size(unreadable) <= kLongestEffectBytes)
            effect(file.path().filename().string());
}

Speakers::~Speakers()
{
    decoder_.reset();
    Speakers::end();
    Mix_CloseAudio();
    Mix_Quit();
}

void Speakers::playMusic(std::string_view name, Playback playback)
{
    music_.reset(Mix_LoadMUS((folder_ / name).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), loopsFor(playback)) != 0)
        warnOf(name);
}

void Speakers::setMusicVolume(float volume)
{
    Mix_VolumeMusic(levelOf(volume));
}

EffectId Speakers::playEffect(std::string_view name, Playback playback)
{
    ++lastId_;
    if (Mix_Chunk* sound = effect(name).get().get()) {
        const int channel = freeChannel();
        Mix_PlayChannel(channel, sound, loopsFor(playback));
        channels_[channel] = {lastId_, playback};
    } else {
        warnOf(name);
    }
    return lastId_;
}

void Speakers::setEffectsVolume(float volume)
{
    Mix_Volume(kAllChannels, levelOf(volume));
}

void Speakers::stopEffect(EffectId id)
{
    for (int channel = 0; channel < kChannels; ++channel)
        if (channels_[channel].id == id)
            Mix_HaltChannel(channel);
}

void Speakers::end()
{
    Mix_HaltChannel(kAllChannels);
    music_.reset();
    effects_.clear();
}

const Speakers::Effect& Speakers::effect(std::string_view name)
{
    if (const auto known = effects_.find(name); known != effects_.end())
        return known->second;
    const auto decode = [file = folder_ / name] { return Handle<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV(file.c_str())); };
    return effects_.emplace(name, decoder_->prefetch(decode)).first->second;
}

/// With all of them busy, the oldest effect that is no loop gives way.
int Speakers::freeChannel() const
{
    if (const int idle = Mix_GroupAvailable(kAllChannels); idle >= 0)
        return idle;
    const auto worth = [](const Playing& playing) { return std::pair(playing.playback == Playback::Loop, playing.id); };
    return static_cast<int>(std::ranges::min_element(channels_, {}, worth) - channels_.begin());
}

void Speakers::warnOf(std::string_view name)
{
    if (warnedOf_.emplace(name).second)
        warn_(fmt::format("{} is missing or damaged", name));
}

std::unique_ptr<AudioDevice> openAudio(const std::filesystem::path& folder, const Warn& warn)
{
    try {
        return std::make_unique<Speakers>(folder, warn);
    } catch (const std::runtime_error& error) {
        warn(fmt::format("there is no sound device, so the game plays silently ({})", error.what()));
        return std::make_unique<Silence>();
    }
}

} // namespace ombrevale
