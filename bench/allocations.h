#pragma once

#include <cstddef>

namespace ombrevale::bench {

/// How often this thread has called `operator new`, in the game library too.
[[nodiscard]] std::size_t allocationsSoFar();

} // namespace ombrevale::bench
