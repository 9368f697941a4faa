#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Throws if the file cannot be read.
[[nodiscard]] std::string readFile(const std::filesystem::path& file);

/// Replaces the file in one move, so that nobody sees half of it. Throws on failure.
void writeFile(const std::filesystem::path& file, std::string_view content);

/// The folder's files with that extension, in order of name. A missing folder has none.
[[nodiscard]] std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder,
                                                         std::string_view extension);

/// A new, empty folder that is removed with all it holds when this object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

} // namespace bake
