#pragma once

#include "job.h"

namespace bake {

/// One job for each recipe in a `.recipes` file:
///
///     # A comment.
///     [door bell]
///     sox -r 44100 -n ding.wav synth 0.5 sine 660
///     sox ding.wav out.wav fade 0 0.5 0.4
///         highpass 40
///     master -20
///
/// Each line is a command for sox, flite, abc2midi or fluidsynth, or `master`, and an indented line continues the one
/// above. There is no shell: words are parted by blanks, or held together by double quotes. `master -20` sets out.wav
/// to a loudness of -20 LUFS as it is heard (see loudness.h), a sound of one channel in both speakers, and throws if it
/// would then peak above -1.5 dBFS, which leaves the encoder room under the -1 dBFS that no sound passes;
/// `master -20 loop` also turns a loop round to begin at a zero crossing, so that it starts without a click. The
/// commands run in an empty folder, into which the files that they name are copied from beside the recipes; the word
/// SOUNDFONT stands for `soundFont`. What they leave as `out.wav` becomes "door bell.mp3", which decodes to the very
/// same number of samples, so that a loop stays seamless. Throws if the file is faulty.
[[nodiscard]] std::vector<Job> planSounds(const std::filesystem::path& recipes, const std::filesystem::path& soundFont);

} // namespace bake
