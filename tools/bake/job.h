#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

/// One piece of baking that is done or skipped as a whole: a sheet, a sound or a particle definition.
struct Job {
    /// Names the job in messages.
    std::string source;
    /// The files that it writes into the baked folder.
    std::vector<std::string> outputs;
    /// Everything that the outputs depend on, run together. The job is skipped while this stays the same.
    std::string ingredients;
    /// Writes the outputs or throws. Jobs run side by side, on any thread.
    std::function<void(const std::filesystem::path& folder)> run;
};

} // namespace bake
