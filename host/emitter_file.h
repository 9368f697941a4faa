#pragma once

#include "engine/emitter_settings.h"

#include <filesystem>

namespace ombrevale {

/// Reads a `.plist`. Throws a `std::runtime_error` for bad XML, an unknown key, a value of the wrong kind or range, or
/// an effect far larger than a phone's screen could want.
[[nodiscard]] EmitterSettings readEmitterFile(const std::filesystem::path& file);

} // namespace ombrevale
