#pragma once

#include <algorithm>
#include <vector>

namespace ombrevale::bench {

/// The middle of the timings, which one stall cannot move.
inline double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace ombrevale::bench
