#pragma once

#include "host/folder_lock.h"
#include "host/memory_store.h"

#include <filesystem>

namespace ombrevale {

/// The player's progress, in `progress.db` in the data folder. It is read once, at the start; each flush that has
/// something new is one durable transaction.
///
/// Nothing that is wrong with the file keeps the game from starting, and none of it costs the player what is in it: a
/// damaged file is set aside under another name, and one that could not be read is never written to.
class SqliteStore : public MemoryStore {
public:
    /// Throws a `std::runtime_error` if another copy of the game is using the folder.
    explicit SqliteStore(std::filesystem::path folder);

    void write(std::string_view key, Value value) override;
    [[nodiscard]] bool flush() override;

    /// What the player should be told about the file as it was found; empty if all was well.
    [[nodiscard]] const std::string& trouble() const { return trouble_; }

private:
    void load();
    void setAside();
    void create();
    void save(const std::filesystem::path& file, int openFlags) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    FolderLock lock_;
    std::string trouble_;
    bool fileIsOurs_ = false; ///< We have read it, or made it.
    bool pending_ = false;
};

} // namespace ombrevale
