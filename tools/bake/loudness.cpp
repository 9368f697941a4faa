/*
 * Measures interleaved sound in two ways, by its heard loudness and by its highest sample. For
 * loudness, each channel is copied out, run through the shelf and then the high-pass, and its mean
 * square joins a common sum that is turned into decibels at the end. The filters are worked out
 * from the sample rate, so nothing has to be resampled first. Silence gives minus infinity from
 * both functions, and callers have to expect that.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace bake {
namespace {

/// One second-order filter, run over one channel of interleaved samples.
struct Biquad {
    double b0, b1, b2, a1, a2;

    // Overwrites the signal in place, so the last two inputs have to be kept apart from the last
    // two outputs. The history starts at zero in each call, so one channel does not leak into the
    // next.
    void run(std::vector<double>& signal) const
    {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : signal) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = sample;
            y2 = y1;
            y1 = y;
            sample = y;
        }
    }
};

// The two stages of the K-weighting, as analogue prototypes that are turned into filters for any rate.
constexpr double kShelfFrequency = 1681.974450955533, kShelfGain = 3.999843853973347, kShelfQ = 0.7071752369554196;
constexpr double kHighPassFrequency = 38.13547087602444, kHighPassQ = 0.5003270373238773;
// Cancels what the weighting adds at 1 kHz: a full-scale sine there has a mean square of 0.5 and
// reads 10 * log10(0.5), about -3.01.
constexpr double kOffset = -0.691;

Biquad shelf(int rate)
{
    // The tangent makes up for the bending of frequencies in the bilinear transform, so the shelf
    // lands at the same pitch at each rate.
    const double k = std::tan(std::numbers::pi * kShelfFrequency / rate);
    const double vh = std::pow(10.0, kShelfGain / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / kShelfQ + k * k;
    return {(vh + vb * k / kShelfQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / kShelfQ + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / kShelfQ + k * k) / a0};
}

Biquad highPass(int rate)
{
    const double k = std::tan(std::numbers::pi * kHighPassFrequency / rate);
    const double a0 = 1 + k / kHighPassQ + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kHighPassQ + k * k) / a0};
}

} // namespace

double loudnessOf(std::span<const float> samples, int channels, int rate)
{
    const std::size_t frames = samples.size() / channels;
    double power = 0;
    for (int channel = 0; channel < channels; ++channel) {
        std::vector<double> signal(frames);
        for (std::size_t frame = 0; frame < frames; ++frame)
            signal[frame] = samples[frame * channels + channel];
        shelf(rate).run(signal);
        highPass(rate).run(signal);
        double sum = 0;
        for (const double sample : signal)
            sum += sample * sample;
        // An empty sound is divided by 1, not 0, and so counts as silence instead of giving NaN.
        power += sum / static_cast<double>(std::max<std::size_t>(frames, 1));
    }
    return kOffset + 10 * std::log10(power);
}

double peakOf(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

} // namespace bake
