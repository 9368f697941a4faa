#include "host/desktop/speakers.h"

#include "shell/globals.h"
#include "tests/host/support/process.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <span>

namespace ombrevale::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kAnyChannel = -1;

double fromDecibels(double decibels)
{
    return std::pow(10.0, decibels / 20);
}

/// Speakers whose mix goes to a file, and a quarter of a second of a tone that loops without a seam.
class Sound : public ::testing::Test {
protected:
    Sound()
    {
        EXPECT_EQ(Process({"sox", "-r", "44100", "-n", "-C", "-2.2", folder / "tone.mp3", "synth", "0.25", "sine",
                           "200", "vol", "0.5"})
                      .exitStatus(),
                  0);
        writeFile(folder / "damaged.mp3", "no sound in here");
        SDL_setenv("SDL_AUDIODRIVER", "disk", true);
        SDL_setenv("SDL_DISKAUDIOFILE", (folder / "mix").c_str(), true);
        speakers.emplace(folder.path(), [this](std::string_view line) { warnings.emplace_back(line); });
    }

    /// Listens for about a second, and tells the longest silence in it, in frames.
    int longestGap() const
    {
        constexpr std::size_t kSecond = 44100 * 4, kStillInTheDevice = kSecond / 4;
        const std::size_t start = fs::file_size(folder / "mix") / 4 * 4 + kStillInTheDevice;
        waitUntil([&] { return fs::file_size(folder / "mix") >= start + kSecond; }, "a second of sound");
        std::vector<Sint16> samples(kSecond / 2);
        readFile(folder / "mix").copy(reinterpret_cast<char*>(samples.data()), kSecond, start);

        int longest = 0;
        for (int gap = 0; const Sint16 sample : samples) {
            gap = std::abs(sample) < 500 ? gap + 1 : 0;
            longest = std::max(longest, gap / 2);
        }
        return longest;
    }

    /// How loud a baked sound is, decoded as it will be played, in parts of full scale.
    struct Level {
        double peak = 0;
        double rms = 0;
    };

    static Level levelOf(const std::string& name)
    {
        Mix_Chunk* chunk = Mix_LoadWAV((fs::path(OMBREVALE_ASSETS_DIR) / name).c_str());
        if (chunk == nullptr)
            throw std::runtime_error(name + " does not decode");
        const std::span<const Sint16> samples(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / 2);
        Level level;
        for (const Sint16 sample : samples) {
            level.peak = std::max(level.peak, std::abs(sample) / 32768.0);
            level.rms += static_cast<double>(sample) * sample;
        }
        level.rms = std::sqrt(level.rms / static_cast<double>(samples.size())) / 32768;
        Mix_FreeChunk(chunk);
        return level;
    }

    ScratchFolder folder;
    std::vector<std::string> warnings;
    std::optional<Speakers> speakers;
};

TEST_F(Sound, MusicAndEffectsLoopWithoutAGapAndFallSilentWhenTold)
{
    constexpr int kZeroCrossing = 10, kAllTheTime = 44100;
    speakers->playMusic("tone.mp3", Playback::Loop);
    EXPECT_LT(longestGap(), kZeroCrossing);

    speakers->pauseMusic();
    speakers->playEffect("tone.mp3", Playback::Loop);
    EXPECT_LT(longestGap(), kZeroCrossing);

    speakers->setEffectsVolume(std::numeric_limits<float>::min());
    speakers->playEffect("tone.mp3", Playback::Loop);
    EXPECT_EQ(longestGap(), kAllTheTime);
}

TEST_F(Sound, WithEverythingPausedTheDeviceIsGivenUpAndWhatStillLoopsComesBack)
{
    speakers->playMusic("tone.mp3", Playback::Loop);
    speakers->playEffect("tone.mp3", Playback::Loop);
    const EffectId stoppedMeanwhile = speakers->playEffect("tone.mp3", Playback::Loop);
    speakers->pauseMusic();
    speakers->pauseAllEffects();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    speakers->stopEffect(stoppedMeanwhile);
    speakers->setMusicVolume(0.5f);

    speakers->resumeMusic();
    speakers->resumeAllEffects();
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Playing(kAnyChannel), 1);
    EXPECT_EQ(Mix_Paused(kAnyChannel), 0);
}

TEST_F(Sound, AnOldIdStopsNothingThatPlaysInItsPlaceAndALoopOutlastsAFlood)
{
    const EffectId old = speakers->playEffect("tone.mp3", Playback::Loop);
    speakers->stopEffect(old);
    EXPECT_EQ(Mix_Playing(kAnyChannel), 0);

    const EffectId loop = speakers->playEffect("tone.mp3", Playback::Loop);
    speakers->stopEffect(old);
    std::vector<EffectId> flood;
    while (flood.size() < 100)
        flood.push_back(speakers->playEffect("tone.mp3", Playback::Once));
    for (const EffectId id : flood)
        speakers->stopEffect(id);
    EXPECT_EQ(Mix_Playing(kAnyChannel), 1);

    speakers->stopEffect(loop);
    EXPECT_EQ(Mix_Playing(kAnyChannel), 0);
}

TEST_F(Sound, AMissingOrDamagedFileIsWarnedOfOnceAndTheOthersStillPlayEvenAfterTheEnd)
{
    for (int round = 0; round < 2; ++round) {
        EXPECT_NE(speakers->playEffect("damaged.mp3", Playback::Once), 0u);
        speakers->playEffect("absent.mp3", Playback::Once);
        speakers->playMusic("no music.mp3", Playback::Loop);
        speakers->end();
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged.mp3"), HasSubstr("absent.mp3"), HasSubstr("no music.mp3")));

    speakers->playEffect("tone.mp3", Playback::Loop);
    EXPECT_EQ(Mix_Playing(kAnyChannel), 1);
}

TEST_F(Sound, EveryBakedSoundPeaksAFewDecibelsUnderFullScaleAndNoneClips)
{
    int sounds = 0;
    for (const auto& file : fs::directory_iterator(OMBREVALE_ASSETS_DIR)) {
        if (file.path().extension() != ".mp3")
            continue;
        const std::string name = file.path().filename();
        const Level level = levelOf(name);
        EXPECT_LT(level.peak, fromDecibels(-0.5)) << name;
        EXPECT_GT(level.peak, fromDecibels(-15)) << name;
        ++sounds;
    }
    EXPECT_GT(sounds, 40);
}

TEST_F(Sound, ThePraiseIsHeardWellAboveTheMusicAndAboveTheRubs)
{
    // What plays on while the finger rubs, sprays or holds.
    constexpr std::string_view kRubs[] = {
        "towel",  "towel RUB",    "shining brush", "teeth brush", "soap rub",           "sponge rub",
        "eSpark", "FormSpraySFX", "Trimmer",       "water pour",  "water pour out side"};
    constexpr int kPraiseVoices = 14;

    double quietestPraise = 1;
    for (int voice = 0; voice < kPraiseVoices; ++voice)
        quietestPraise = std::min(quietestPraise, levelOf(fmt::format("Appriciation_{}.mp3", voice)).rms);
    double loudestRub = 0;
    for (const std::string_view rub : kRubs)
        loudestRub = std::max(loudestRub, levelOf(fmt::format("{}.mp3", rub)).rms);
    const double music = levelOf("music.mp3").rms * musicVolume;

    EXPECT_GT(quietestPraise, music * fromDecibels(12));
    EXPECT_GT(quietestPraise, loudestRub * fromDecibels(2));
}

} // namespace
} // namespace ombrevale::testing
