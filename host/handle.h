#pragma once

#include <memory>

namespace ombrevale {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns what a C library made, and hands it to `release` in the end.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace ombrevale
