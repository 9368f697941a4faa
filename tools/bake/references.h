#pragma once

#include <filesystem>
#include <set>

namespace bake {

/// Follows every reference of a sheet, through other files too, and returns all the files it is drawn from, itself
/// included. Throws for the mistakes that librsvg answers by silently drawing nothing, or the wrong thing: a missing
/// file or id, an id given twice, and a bare `#id` inside a shape that is used from another file.
[[nodiscard]] std::set<std::filesystem::path> followReferences(const std::filesystem::path& sheet);

} // namespace bake
