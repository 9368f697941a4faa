#pragma once

#include "host/folder_lock.h"
#include "host/memory_store.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace ombrevale {

/// The player's progress, in `progress.db` in the data folder. It is read once, at the start; each flush that has
/// something new is one durable transaction, and one that has nothing new makes sure that the file still holds it all.
///
/// Nothing that is wrong with the file keeps the game from starting, and none of it costs the player what is in it: a
/// damaged file, or one that is not of the game's making, is set aside under another name, and one that could not be
/// read is never written to. A file that goes wrong later is set aside too, and all that the game holds is saved anew.
/// The store never follows a link at the file's names, and never replaces a file that it has set aside.
class SqliteStore : public MemoryStore {
public:
    /// Throws a `std::runtime_error` if another copy of the game is using the folder.
    explicit SqliteStore(std::filesystem::path folder);

    void write(std::string_view key, Value value) override;
    [[nodiscard]] bool flush() override;
    [[nodiscard]] std::string takeNews() override { return std::exchange(news_, {}); }
    [[nodiscard]] bool failureIsExplained() const override { return explained_; }

    /// What the player should be told about the file as it was found; empty if all was well.
    [[nodiscard]] const std::string& trouble() const { return trouble_; }

private:
    enum class File {
        InTheWay, ///< Whatever has the file's name, if anything, is to be set aside before ours is made.
        Ours,     ///< We have read it, or made it.
        Unread,   ///< It is left as it is.
    };

    void open();
    void load(const std::filesystem::path& file);
    bool takeUpUnfinished();
    void setAsideAtStart(std::string_view fault);
    [[nodiscard]] std::filesystem::path setAside() const;
    [[nodiscard]] std::filesystem::path lastKept(const std::filesystem::path& unfinished) const;
    [[nodiscard]] bool isAsSaved() const;
    void saveHere();
    void replace();
    void create();
    void makeUnfinished() const;
    void name();
    void save(const std::filesystem::path& file, int openFlags) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    FolderLock lock_;
    std::string trouble_;
    std::string news_;
    /// The file's bytes as we last left it, to tell at a glance that nobody has touched it since.
    std::optional<std::string> saved_;
    /// Why the latest save could not be made, once the player has been told.
    std::string toldCause_;
    File state_ = File::InTheWay;
    bool pending_ = false;
    bool explained_ = false;
    bool toldInUse_ = false;
    /// Another program's lock is waited out once; until a save succeeds again, the game tries without waiting.
    bool waitForOthers_ = true;
};

} // namespace ombrevale
