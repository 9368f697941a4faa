/*
 * Plays effects through the engine's audio device and turns sound on and off by volume.
 * `playSound` keeps no id, while `playSFX` and `LoopingSound` store theirs, so that the next start
 * can stop the effect before it. An id of 0 stands for no effect.
 */
#include "shell/sounds.h"

#include "engine/engine.h"
#include "engine/random.h"
#include "shell/globals.h"

#include <fmt/core.h>

#include <limits>

namespace ombrevale {
namespace {

constexpr int kPraiseVoices = 14;
// The smallest positive normal float, about 1.2e-38: not zero, but far too low to hear.
constexpr float kSilent = std::numeric_limits<float>::min();

} // namespace

void playSound(std::string_view name)
{
    engine().audio().playEffect(name, Playback::Once);
}

void playSFX(std::string_view name)
{
    engine().audio().stopEffect(SFX);
    SFX = name.empty() ? 0 : engine().audio().playEffect(name, Playback::Once);
}

void TapItem()
{
    playSound("TapItem.mp3");
}

void TapButton()
{
    playSound("TapButton.mp3");
}

void appritiation()
{
    playSound(fmt::format("Appriciation_{}.mp3", engine().random().between(0, kPraiseVoices - 1)));
}

void playSparkleSound()
{
    playSound(engine().random().next() % 2 == 0 ? "Sparkle_1.mp3" : "Sparkle_2.mp3");
}

void silenceSound()
{
    engine().audio().setMusicVolume(kSilent);
    engine().audio().setEffectsVolume(kSilent);
}

void restoreSound()
{
    engine().audio().setMusicVolume(musicVolume);
    engine().audio().setEffectsVolume(1);
}

LoopingSound::~LoopingSound()
{
    engine().audio().stopEffect(id_);
}

void LoopingSound::start(std::string_view name)
{
    engine().audio().stopEffect(id_);
    id_ = engine().audio().playEffect(name, Playback::Loop);
}

void LoopingSound::stopAllEffects()
{
    engine().audio().stopAllEffects();
    // Forgets the id, so that a later `start` or the destructor does not name an effect that was
    // already stopped.
    id_ = 0;
}

} // namespace ombrevale
