/*
 * Reads and replaces whole files, lists folders and lends out scratch folders, reporting failure
 * by exception except when a scratch folder is cleared away.
 */
#include "files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace bake {

std::string readFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content)
{
    // The draft lies beside its target, so the rename stays on one file system and replaces an old
    // file in one step.
    const fs::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Closing flushes the last buffered bytes, so a full disk may show only now.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == extension)
                files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

ScratchFolder::ScratchFolder()
{
    // mkdtemp writes the folder's real name over the six X's in place.
    std::string pattern = fs::temp_directory_path() / "ombrevale-bake-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder");
    folder = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // Throwing from here while another exception unwinds would end the program.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace bake
