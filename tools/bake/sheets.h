#pragma once

#include "job.h"

namespace bake {

/// The job that cuts an SVG sheet: each top-level `<svg id="NAME" x y width height>` becomes NAME.png, at two pixels
/// per design point. A picture is drawn alone and on a pixel grid of its own, so it may overlap others and lie at a
/// fractional place. A file without pictures is a library of shapes. Throws if the sheet is faulty.
[[nodiscard]] Job planSheet(const std::filesystem::path& sheet);

} // namespace bake
