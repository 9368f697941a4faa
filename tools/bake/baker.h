#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Settings {
    /// Holds `art/`, `sounds/` and `particles/`.
    std::filesystem::path sources;
    /// Receives every asset, flat.
    std::filesystem::path baked;
    /// The file in which the baker notes what it has made, and from what. It belongs outside the baked folder.
    std::filesystem::path ledger;
    /// The General MIDI instruments that tunes are played on.
    std::filesystem::path soundFont;
    /// Everything is baked again when this changes.
    std::string bakerVersion;
};

struct Report {
    /// The files that were made this time, in order of name.
    std::vector<std::string> written;
    /// One message for each faulty source. The other sources are baked all the same.
    std::vector<std::string> errors;
};

/// Brings the baked folder up to date on all cores: makes what is missing or has changed in content, and removes what
/// it once made and no source gives any more.
[[nodiscard]] Report bakeAssets(const Settings& settings);

} // namespace bake
