/*
 * Stands in for a sound device where none is to be heard: calls do nothing, except that each
 * effect still gets a number.
 */
#pragma once

#include "engine/audio_device.h"

namespace ombrevale {

/// Plays nothing.
class Silence : public AudioDevice {
public:
    void playMusic(std::string_view, Playback) override {}
    void setMusicVolume(float) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}

    // Counts up from 1, so that callers can tell their effects apart as usual.
    EffectId playEffect(std::string_view, Playback) override { return ++lastId_; }
    void setEffectsVolume(float) override {}
    void stopEffect(EffectId) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}

    void end() override {}

private:
    EffectId lastId_ = 0;
};

} // namespace ombrevale
