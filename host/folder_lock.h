#pragma once

#include <filesystem>

namespace ombrevale {

/// Keeps other copies of the game out of a folder. It writes nothing, and ends with the process however that ends.
class FolderLock {
public:
    enum class Result { Held, InUse, NoFolder };

    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Makes the folder if it is not there. May be called again, also while the lock is held.
    [[nodiscard]] Result take(const std::filesystem::path& folder);

    /// Makes the names in the locked folder durable.
    void syncFolder() const;

private:
    int descriptor_ = -1;
};

} // namespace ombrevale
