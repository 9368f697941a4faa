#pragma once

#include "engine/emitter_settings.h"

#include <filesystem>

namespace ombrevale {

/// The most that a particle file may ask for. Each value is held to them over the whole range that its particles draw
/// it from, `value ± variance`, and none of those ranges may fall below 0. Drawing costs about what the particles
/// cover, so that is capped too: a file at the caps, its particles heaped on the screen, still leaves the title at 30
/// frames a second on the software painter (`bench/particles_bench.cpp`). Our own effects reach 64 particles, 200 a
/// second, 4.8 s of life, 175 points across and 199,000 square points at once.
struct EmitterCaps {
    int particles;
    float perSecond;
    float life;
    float size;
    /// Square points that the particles alive at once can cover, as `coverageOf` tells.
    float coverage;
};
inline constexpr EmitterCaps kEmitterCaps{
    .particles = 256, .perSecond = 10'000, .life = 60, .size = 200, .coverage = 200'000};

/// The most square points that the effect's particles can cover in any one frame. Where particles grow or shrink,
/// this counts on their being born no faster than the emission rate allows.
[[nodiscard]] float coverageOf(const EmitterSettings& settings);

/// Throws a `std::runtime_error` that names the value beyond the caps, if any is.
void checkEmitterCaps(const EmitterSettings& settings);

/// Reads a `.plist`. Throws a `std::runtime_error` for bad XML, an unknown key, a value of the wrong kind or range, or
/// an effect beyond the caps.
[[nodiscard]] EmitterSettings readEmitterFile(const std::filesystem::path& file);

} // namespace ombrevale
