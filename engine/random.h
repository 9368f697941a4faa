#pragma once

#include <cstdint>
#include <random>

namespace ombrevale {

/// The game's only source of chance. The same seed gives the same run with every compiler.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    [[nodiscard]] std::uint32_t next() { return static_cast<std::uint32_t>(generator_()); }

    /// Both ends included.
    [[nodiscard]] int between(int low, int high)
    {
        const auto count = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<int>(next() * count >> 32);
    }

    /// From 0 to 1.
    [[nodiscard]] float fraction() { return static_cast<float>(next() / 4294967295.0); }

    [[nodiscard]] float around(float value, float variance)
    {
        return variance == 0 ? value : value + variance * (2 * fraction() - 1);
    }

private:
    std::mt19937 generator_;
};

} // namespace ombrevale
