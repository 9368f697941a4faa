#pragma once

#include "engine/emitter_settings.h"
#include "engine/geometry.h"

#include <optional>
#include <string_view>

namespace ombrevale {

/// The game's files, by bare name. For one that is missing or damaged the implementation warns, once, and answers with
/// nothing; the engine then goes on without it.
class Assets {
public:
    /// Pictures are baked at this many pixels per design point.
    static constexpr float kPixelsPerPoint = 2;

    virtual ~Assets() = default;

    /// In design points. Asked often, and must not decode the picture.
    [[nodiscard]] virtual std::optional<Size> pictureSize(std::string_view name) = 0;

    [[nodiscard]] virtual std::optional<EmitterSettings> emitterSettings(std::string_view name) = 0;
};

} // namespace ombrevale
