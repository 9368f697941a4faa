#pragma once

#include <span>

namespace bake {

/// How loud a sound is heard, in LUFS: its channels are K-weighted (a shelf that lifts what is above 1.5 kHz by 4 dB,
/// as the head does, and a high-pass at 38 Hz), and their mean squares over the whole sound, with no gate, are added
/// up. A full-scale sine at 1 kHz in one channel is −3 LUFS. Two sounds of the same loudness seem about as loud,
/// whatever their peaks, which is why they are mastered by it. The samples are interleaved, in parts of full scale.
[[nodiscard]] double loudnessOf(std::span<const float> samples, int channels, int rate);

/// The highest sample, in dB from full scale.
[[nodiscard]] double peakOf(std::span<const float> samples);

} // namespace bake
