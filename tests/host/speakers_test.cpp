#include "host/desktop/speakers.h"

#include "bake/loudness.h"
#include "shell/cleaning.h"
#include "shell/globals.h"
#include "tests/host/support/process.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <thread>

namespace ombrevale::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

constexpr int kAnyChannel = -1;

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

    /// The left channel of the mix from `start` bytes into the recording, on until a tenth of a second from now.
    std::vector<Sint16> recordedSince(std::size_t start) const
    {
        const std::size_t until = fs::file_size(folder / "mix") + 44100 * 4 / 10;
        waitUntil([&] { return fs::file_size(folder / "mix") >= until; }, "a tenth of a second of sound");
        const std::string bytes = readFile(folder / "mix").substr(start / 4 * 4);
        std::vector<Sint16> left(bytes.size() / 4);
        for (std::size_t frame = 0; frame < left.size(); ++frame)
            std::memcpy(&left[frame], bytes.data() + frame * 4, sizeof(Sint16));
        return left;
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
    const auto fadedOut = [] { return Mix_Playing(kAnyChannel) == 0; };
    const EffectId old = speakers->playEffect("tone.mp3", Playback::Loop);
    speakers->stopEffect(old);
    waitUntil(fadedOut, "the loop to fade out");

    const EffectId loop = speakers->playEffect("tone.mp3", Playback::Loop);
    speakers->stopEffect(old);
    std::vector<EffectId> flood;
    while (flood.size() < 100)
        flood.push_back(speakers->playEffect("tone.mp3", Playback::Once));
    for (const EffectId id : flood)
        speakers->stopEffect(id);
    EXPECT_EQ(Mix_Playing(kAnyChannel), 1);

    speakers->stopEffect(loop);
    waitUntil(fadedOut, "the loop to fade out");
}

TEST_F(Sound, AStoppedLoopFadesOutWithoutAClickAndAStoppedEffectStopsAtOnce)
{
    // A tone of 200 Hz at half of full scale goes up or down by at most 470 from one sample to the next; a loop that
    // breaks off jumps by up to 16384, unless it happens to break near zero, which three stops in a row hardly all do.
    constexpr int kSmoothest = 600, kSilent = 50;
    const std::size_t start = fs::file_size(folder / "mix");
    for (const auto wait : {50ms, 37ms, 29ms}) {
        const EffectId loop = speakers->playEffect("tone.mp3", Playback::Loop);
        std::this_thread::sleep_for(wait);
        speakers->stopEffect(loop);
        waitUntil([] { return Mix_Playing(kAnyChannel) == 0; }, "the loop to fade out");
    }
    const std::vector<Sint16> heard = recordedSince(start);
    ASSERT_TRUE(std::ranges::any_of(heard, [](Sint16 sample) { return std::abs(sample) > 10000; }));
    int steepest = 0;
    for (std::size_t frame = 1; frame < heard.size(); ++frame)
        steepest = std::max(steepest, std::abs(heard[frame] - heard[frame - 1]));
    EXPECT_LT(steepest, kSmoothest);
    EXPECT_LT(std::abs(heard.back()), kSilent);

    speakers->playEffect("tone.mp3", Playback::Once);
    speakers->stopAllEffects();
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

/// The baked sounds, decoded as they will be played. They have a mixer of their own, without the speakers' decoder: two
/// sounds decoded at once on one mixer now and then fail as "Unrecognized audio format".
class BakedSound : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", true);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
        Mix_Init(MIX_INIT_MP3);
    }

    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Stereo, in parts of full scale.
    static std::vector<float> decoded(const std::string& name)
    {
        Mix_Chunk* chunk = Mix_LoadWAV((fs::path(OMBREVALE_ASSETS_DIR) / name).c_str());
        if (chunk == nullptr)
            throw std::runtime_error(fmt::format("{} does not decode: {}", name, Mix_GetError()));
        const std::span<const Sint16> samples(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / 2);
        std::vector<float> sound(samples.size());
        std::ranges::transform(samples, sound.begin(), [](Sint16 sample) { return sample / 32768.0f; });
        Mix_FreeChunk(chunk);
        return sound;
    }

    /// How loud a baked sound is heard, in LUFS.
    static double loudnessOf(const std::string& name) { return bake::loudnessOf(decoded(name), 2, 44100); }
};

TEST_F(BakedSound, EveryBakedSoundIsHeardAndNonePeaksAboveOneDecibelUnderFullScale)
{
    int sounds = 0;
    for (const auto& file : fs::directory_iterator(OMBREVALE_ASSETS_DIR)) {
        if (file.path().extension() != ".mp3")
            continue;
        const std::string name = file.path().filename();
        const std::vector<float> sound = decoded(name);
        EXPECT_LE(bake::peakOf(sound), -1) << name;
        EXPECT_GT(bake::loudnessOf(sound, 2, 44100), -40) << name;
        ++sounds;
    }
    EXPECT_GT(sounds, 40);
}

TEST_F(BakedSound, EveryPraiseIsAsLoudAsTheOthersAndStandsOutOverTheMusicAndWhatStillRubs)
{
    // What plays on while the finger rubs, sprays or holds.
    constexpr std::string_view kRubs[] = {
        "towel",  "towel RUB",    "shining brush", "teeth brush", "soap rub",           "sponge rub",
        "eSpark", "FormSpraySFX", "Trimmer",       "water pour",  "water pour out side"};
    constexpr int kPraiseVoices = 14;

    std::vector<double> praises;
    for (int voice = 0; voice < kPraiseVoices; ++voice)
        praises.push_back(loudnessOf(fmt::format("Appriciation_{}.mp3", voice)));
    const auto [quietestPraise, loudestPraise] = std::ranges::minmax(praises);
    double loudestRub = -100;
    for (const std::string_view rub : kRubs)
        loudestRub = std::max(loudestRub, loudnessOf(fmt::format("{}.mp3", rub)));
    const double music = loudnessOf("music.mp3") + 20 * std::log10(musicVolume);

    EXPECT_LE(loudestPraise - quietestPraise, 2);
    EXPECT_GE(quietestPraise - loudestRub, 6);
    EXPECT_GE(quietestPraise - music, 12);
}

TEST_F(BakedSound, TwoSparklesInPhaseWithAPraiseTheSwishAndTheMusicStayUnderFullScale)
{
    // Two targets finished by one touch start the same sparkle twice at once, as the tool swishes off and a word of
    // praise comes. Their peaks are added as if they met, over the music at its own volume.
    constexpr int kPraiseVoices = 14;
    constexpr double kHighestMix = -1;
    const auto amplitude = [](const std::string& name) { return std::pow(10.0, bake::peakOf(decoded(name)) / 20); };
    double loudestPraise = 0;
    for (int voice = 0; voice < kPraiseVoices; ++voice)
        loudestPraise = std::max(loudestPraise, amplitude(fmt::format("Appriciation_{}.mp3", voice)));
    for (const char* sparkle : {"Sparkle_1.mp3", "Sparkle_2.mp3"}) {
        const double mix =
            2 * amplitude(sparkle) + loudestPraise + amplitude("tool end.mp3") + musicVolume * amplitude("music.mp3");
        EXPECT_LT(20 * std::log10(mix), kHighestMix) << sparkle;
    }
}

TEST_F(BakedSound, EveryRubIsOverBeforeItIsStartedAgain)
{
    constexpr RubSound kRubs[] = {kTowelSound, kWipeSound, kShineSound, kCobwebSound, kBrushSound, kSoapSound};
    // Strokes are whole samples long, so a rub of six may end a few samples late, which nobody hears.
    constexpr long kRoundedStrokes = 44;
    for (const RubSound& rub : kRubs)
        EXPECT_LE(decoded(std::string(rub.file)).size() / 2, std::lround(rub.throttle * 44100) + kRoundedStrokes)
            << rub.file;
}

TEST_F(BakedSound, EveryLoopBeginsAndEndsNearZeroSoThatItStartsWithoutAClick)
{
    constexpr std::string_view kLoops[] = {"eSpark",     "FormSpraySFX",        "Trimmer",
                                           "water pour", "water pour out side", "music"};
    for (const std::string_view loop : kLoops) {
        const std::vector<float> sound = decoded(fmt::format("{}.mp3", loop));
        const float loudest = std::abs(std::ranges::max(sound, {}, [](float sample) { return std::abs(sample); }));
        for (const float sample : {sound[0], sound[1], sound[sound.size() - 2], sound.back()})
            EXPECT_LT(std::abs(sample), loudest / 20) << loop;
    }
}

} // namespace
} // namespace ombrevale::testing
