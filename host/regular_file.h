#pragma once

#include <filesystem>

namespace ombrevale {

/// A fifo or a device put where an asset belongs would hold whoever opens it for ever, so only plain files are read.
/// A link to one counts as one.
[[nodiscard]] inline bool isRegularFile(const std::filesystem::path& file)
{
    std::error_code unreadable;
    return std::filesystem::is_regular_file(file, unreadable);
}

} // namespace ombrevale
