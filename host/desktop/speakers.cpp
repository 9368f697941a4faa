#include "host/desktop/speakers.h"

#include "host/desktop/muted_stderr.h"
#include "host/regular_file.h"
#include "host/silence.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <span>
#include <utility>

namespace ombrevale {
namespace {

/// The rate that the sounds are baked at. A device with another gets the mix resampled, and not each sound, which would
/// leave a click in a loop.
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kAllChannels = -1;

/// A loop that is stopped fades out over this long, since one that breaks off far from zero clicks.
constexpr int kFadeOutFrames = kSampleRate * 15 / 1000;
/// The fade is over within the next buffer that is mixed, and the channel then plays silence until it is halted. The
/// mixer halts an expired channel before it mixes it, so this leaves the audio thread time to be late.
constexpr int kFadedOutMilliseconds = 200;

/// A longer file is music, and is not decoded ahead.
constexpr std::uintmax_t kLongestEffectBytes = 500'000;

/// If two threads open their first files at the same moment, SDL_mixer now and then takes one of them for damaged.
std::mutex opening;

Mix_Chunk* loadEffect(const std::filesystem::path& file)
{
    const std::scoped_lock lock(opening);
    return isRegularFile(file) ? Mix_LoadWAV(file.c_str()) : nullptr;
}

Mix_Music* loadMusic(const std::filesystem::path& file)
{
    const std::scoped_lock lock(opening);
    return isRegularFile(file) ? Mix_LoadMUS(file.c_str()) : nullptr;
}

int loopsFor(Playback playback)
{
    return playback == Playback::Loop ? -1 : 0;
}

/// An effect on a channel that is being stopped: it lowers the channel's sound frame by frame, and then silences it.
void fadeOut(int /*channel*/, void* stream, int bytes, void* framesFaded)
{
    int& faded = *static_cast<int*>(framesFaded);
    const std::span samples(static_cast<Sint16*>(stream), bytes / sizeof(Sint16));
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame, faded = std::min(faded + 1, kFadeOutFrames)) {
        const float gain = 1 - static_cast<float>(faded) / kFadeOutFrames;
        for (std::size_t sample = 2 * frame; sample < 2 * frame + 2; ++sample)
            samples[sample] = static_cast<Sint16>(std::lround(samples[sample] * gain));
    }
}

int levelOf(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

Speakers::Speakers(std::filesystem::path folder, Warn warn) : folder_(std::move(folder)), warn_(std::move(warn))
{
    if (audio_.running())
        openDevice();
    if (!open_)
        throw std::runtime_error(SDL_GetError());
    applySettings();

    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(folder_, unreadable))
        if (file.path().extension() == ".mp3" && file.file_size(unreadable) <= kLongestEffectBytes)
            effect(file.path().filename().string());
}

Speakers::~Speakers()
{
    Speakers::end();
    if (open_)
        closeDevice();
    Mix_Quit();
}

void Speakers::playMusic(std::string_view name, Playback playback)
{
    tune_ = {std::string(name), playback};
    if (open_)
        startTune();
}

EffectId Speakers::playEffect(std::string_view name, Playback playback)
{
    ++lastId_;
    if (!open_)
        return lastId_;
    if (Mix_Chunk* sound = effect(name).get().get()) {
        const int channel = freeChannel();
        Mix_UnregisterEffect(channel, fadeOut);
        Mix_PlayChannel(channel, sound, loopsFor(playback));
        channels_[channel] = {lastId_, playback == Playback::Loop ? sound : nullptr};
    } else {
        warnOf(name);
    }
    return lastId_;
}

void Speakers::stopEffect(EffectId id)
{
    for (int channel = 0; channel < kChannels; ++channel)
        if (channels_[channel].id == id)
            stopChannel(channel);
}

void Speakers::stopAllEffects()
{
    for (int channel = 0; channel < kChannels; ++channel)
        stopChannel(channel);
}

void Speakers::end()
{
    Speakers::stopAllEffects();
    if (open_)
        Mix_HaltChannel(kAllChannels);
    tune_.reset();
    music_.reset();
    finishDecoding();
    effects_.clear();
}

void Speakers::applySettings()
{
    const bool needed = !musicPaused_ || !effectsPaused_;
    if (needed != open_)
        needed ? openDevice() : closeDevice();
    if (!open_)
        return;
    Mix_VolumeMusic(levelOf(musicVolume_));
    Mix_Volume(kAllChannels, levelOf(effectsVolume_));
    musicPaused_ ? Mix_PauseMusic() : Mix_ResumeMusic();
    effectsPaused_ ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels);
}

void Speakers::openDevice()
{
    {
        const MutedStderr muted;
        open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
    }
    if (!open_)
        return;
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);

    // Silent until the settings are applied.
    Mix_VolumeMusic(0);
    Mix_Volume(kAllChannels, 0);
    if (tune_)
        startTune();
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_Chunk* loop = channels_[channel].loop)
            Mix_PlayChannel(channel, loop, loopsFor(Playback::Loop));
}

void Speakers::closeDevice()
{
    if (music_ && Mix_PlayingMusic())
        tune_->position = std::max(0.0, Mix_GetMusicPosition(music_.get()));
    else
        tune_.reset();
    music_.reset();
    finishDecoding();
    Mix_CloseAudio();
    open_ = false;
}

/// The decoder works through the device, which must not be closed under it.
void Speakers::finishDecoding()
{
    for (const auto& [name, effect] : effects_)
        static_cast<void>(effect.get());
}

void Speakers::startTune()
{
    music_.reset(loadMusic(folder_ / tune_->name));
    if (!music_ || Mix_FadeInMusicPos(music_.get(), loopsFor(tune_->playback), 0, tune_->position) != 0)
        warnOf(tune_->name);
}

/// A loop that still sounds fades out; an effect that plays once, or a channel that is fading already, is left alone.
void Speakers::stopChannel(int channel)
{
    const Playing stopped = std::exchange(channels_[channel], {});
    if (!open_ || stopped.id == 0)
        return;
    if (stopped.loop == nullptr || Mix_Paused(channel) != 0) {
        Mix_HaltChannel(channel);
        return;
    }
    // The audio thread is kept from the count until the effect is registered.
    framesFaded_[channel] = 0;
    Mix_RegisterEffect(channel, fadeOut, nullptr, &framesFaded_[channel]);
    Mix_ExpireChannel(channel, kFadedOutMilliseconds);
}

const Speakers::Effect& Speakers::effect(std::string_view name)
{
    if (const auto known = effects_.find(name); known != effects_.end())
        return known->second;
    const auto decode = [file = folder_ / name] { return Handle<Mix_Chunk, Mix_FreeChunk>(loadEffect(file)); };
    return effects_.emplace(name, decoder_.prefetch(decode)).first->second;
}

/// With all of them busy, the oldest effect that is no loop gives way.
int Speakers::freeChannel() const
{
    if (const int idle = Mix_GroupAvailable(kAllChannels); idle >= 0)
        return idle;
    const auto worth = [](const Playing& playing) { return std::pair(playing.loop != nullptr, playing.id); };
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
