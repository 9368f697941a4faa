/*
 * Checks the loudness and peak measures against sines whose values can be worked out by hand.
 * tone() makes the sounds; the tests go from plain level and channel sums to the weighting by
 * frequency, and end with silence and peaks.
 */
#include "bake/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

/// Five seconds of a sine in some of the channels of an interleaved sound, the others silent.
std::vector<float> tone(double frequency, double decibels, int rate, int channels = 1, int sounding = 1)
{
    const int frames = 5 * rate;
    // Decibels of amplitude: 0 gives full scale, and -20 gives 0.1.
    const double amplitude = std::pow(10.0, decibels / 20);
    std::vector<float> samples(static_cast<std::size_t>(frames) * channels);
    for (int frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < sounding; ++channel)
            samples[static_cast<std::size_t>(frame) * channels + channel] =
                static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * frame / rate));
    return samples;
}

TEST(Loudness, AToneInOneChannelOrMoreIsAsLoudAsTheMeasureSays)
{
    struct Case {
        const char* what;
        std::vector<float> samples;
        int channels;
        int rate;
        double lufs;
    };
    // A full-scale sine has a mean square of 0.5, which is -3.01 dB. A second channel doubles the
    // power to 1, hence 0.0, while a silent one adds nothing.
    const Case cases[] = {
        {"997 Hz at full scale in mono", tone(997, 0, 48000), 1, 48000, -3.01},
        {"the same at 44.1 kHz", tone(997, 0, 44100), 1, 44100, -3.01},
        {"in the left channel only", tone(997, 0, 44100, 2, 1), 2, 44100, -3.01},
        {"in both channels, which add up", tone(997, 0, 44100, 2, 2), 2, 44100, 0.0},
        {"20 dB lower", tone(997, -20, 44100), 1, 44100, -23.01},
    };
    for (const Case& tested : cases)
        EXPECT_NEAR(bake::loudnessOf(tested.samples, tested.channels, tested.rate), tested.lufs, 0.02) << tested.what;
}

TEST(Loudness, WeighsTheHighsUpAndTheDeepestLowsDown)
{
    // The weighting lifts 997 Hz itself by about 0.7 dB, so the differences below are that much
    // lower than the gains: nearly 4 becomes 3.3, and -13 comes close to -14.
    const double middle = bake::loudnessOf(tone(997, 0, 44100), 1, 44100);
    // The shelf lifts the band where the brushes hiss by nearly 4 dB; the high-pass at 38 Hz takes 13 dB from 20 Hz.
    EXPECT_NEAR(bake::loudnessOf(tone(4000, 0, 44100), 1, 44100) - middle, 3.3, 0.3);
    EXPECT_NEAR(bake::loudnessOf(tone(20, 0, 44100), 1, 44100) - middle, -14.0, 0.3);
}

TEST(Loudness, SilenceHasNoLoudnessAndPeaksAreInDecibels)
{
    const std::vector<float> silence(44100);
    EXPECT_EQ(bake::loudnessOf(silence, 1, 44100), -std::numeric_limits<double>::infinity());
    // A sound without samples is treated like silence, not as an error.
    EXPECT_EQ(bake::loudnessOf({}, 2, 44100), -std::numeric_limits<double>::infinity());
    EXPECT_NEAR(bake::peakOf(tone(997, -6, 44100)), -6, 0.01);
    // The sign does not matter: -0.5 is the largest in size, and 20 * log10(0.5) is -6.02.
    EXPECT_NEAR(bake::peakOf(std::vector<float>{0.1f, -0.5f, 0.25f}), -6.02, 0.01);
}

} // namespace
