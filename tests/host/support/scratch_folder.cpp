/*
 * Makes uniquely named temporary folders that go when their object does, and reads and writes
 * whole files as bytes.
 */
#include "tests/host/support/scratch_folder.h"

#include <fstream>
#include <sstream>

namespace ombrevale::testing {

ScratchFolder::ScratchFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "ombrevale-test-XXXXXX";
    // The call replaces the X's inside `name` itself, so the path is taken only afterwards.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

ScratchFolder::~ScratchFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::filesystem::path& file)
{
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

void writeFile(const std::filesystem::path& file, std::string_view content)
{
    std::ofstream(file, std::ios::binary) << content;
}

} // namespace ombrevale::testing
