#include "host/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace ombrevale {

FolderLock::~FolderLock()
{
    if (descriptor_ >= 0)
        close(descriptor_);
}

FolderLock::Result FolderLock::take(const std::filesystem::path& folder)
{
    std::error_code ignored;
    // A lock on a folder that has been removed guards nothing.
    if (std::filesystem::create_directories(folder, ignored) && descriptor_ >= 0)
        close(std::exchange(descriptor_, -1));
    if (descriptor_ < 0)
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        return Result::NoFolder;
    // Any other failure is a file system that has no locks, which is no reason not to play.
    return flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK ? Result::InUse : Result::Held;
}

void FolderLock::syncFolder() const
{
    fsync(descriptor_);
}

} // namespace ombrevale
