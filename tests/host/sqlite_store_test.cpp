#include "host/sqlite_store.h"

#include "engine/host.h"
#include "engine/key_values.h"
#include "tests/host/support/scratch_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace ombrevale::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// Enough of them to spread a commit over several pages.
constexpr int kKeys = 400;

std::string keyOf(int number)
{
    return "a fairly long key, number " + std::to_string(number);
}

void writeAll(Store& store, std::int64_t value)
{
    for (int key = 0; key < kKeys; ++key)
        store.write(keyOf(key), value);
}

void saveAll(const fs::path& folder, std::int64_t value)
{
    SqliteStore store(folder);
    writeAll(store, value);
    ASSERT_TRUE(store.flush());
}

/// What a new start finds under all the keys, 0 if they are absent. They must agree, and the file must be sound.
std::int64_t savedIn(const fs::path& folder)
{
    const SqliteStore store(folder);
    EXPECT_EQ(store.trouble(), "");
    for (int key = 1; key < kKeys; ++key)
        if (store.read(keyOf(key)) != store.read(keyOf(0)))
            return -1;
    return std::get<std::int64_t>(store.read(keyOf(0)).value_or(std::int64_t{0}));
}

/// Another program's connection to the file.
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Connection connect(const fs::path& file)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    return {database, sqlite3_close};
}

void execute(const Connection& database, const char* sql)
{
    EXPECT_EQ(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

void execute(const fs::path& file, const char* sql)
{
    execute(connect(file), sql);
}

/// Ways to spoil a sound file. An emptied one is not among them, for it is a sound database.
std::vector<std::string> damagedVersionsOf(const std::string& sound)
{
    return {
        "not a database at all, though long enough to be taken for the start of one",
        sound.substr(0, 50),
        sound.substr(0, sound.size() / 2),
        sound.substr(0, sound.size() - 1000),
        std::string(sound).replace(3 * 4096, 4096, 4096, '\x5a'),
    };
}

/// Hears what the desktop would tell of the progress file: the word at the start, then every message box.
class Player : public Host {
public:
    explicit Player(const SqliteStore& store)
    {
        if (!store.trouble().empty())
            heard.push_back("Oh dear!: " + store.trouble());
    }

    Size openView(std::string_view, const SurfaceAttributes&) override { return {}; }
    Method findMethod(std::string_view, std::string_view, std::string_view) override { return {}; }
    void showMessageBox(std::string_view title, std::string_view text) override
    {
        heard.push_back(fmt::format("{}: {}", title, text));
    }
    void openAddress(std::string_view) override {}
    [[nodiscard]] fs::path writableFolder() const override { return {}; }
    void log(std::string_view, std::string_view) override {}

    std::vector<std::string> heard;
};

/// Comes between SQLite and the disk while it lives. Writes and removals for which `allows` says no find the disk full.
class Saboteur {
public:
    explicit Saboteur(std::function<bool()> allows)
    {
        allows_ = std::move(allows);
        for (const char* name : {"pwrite", "pwrite64"})
            if (disk_->xGetSystemCall(disk_, name))
                disk_->xSetSystemCall(disk_, name, reinterpret_cast<sqlite3_syscall_ptr>(write));
        disk_->xSetSystemCall(disk_, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(remove));
    }

    ~Saboteur() { disk_->xSetSystemCall(disk_, nullptr, nullptr); }

private:
    static int fail()
    {
        errno = ENOSPC;
        return -1;
    }

    static ssize_t write(int file, const void* bytes, size_t count, off_t at)
    {
        return allows_() ? pwrite(file, bytes, count, at) : fail();
    }

    static int remove(const char* file) { return allows_() ? unlink(file) : fail(); }

    static inline std::function<bool()> allows_;
    sqlite3_vfs* disk_ = sqlite3_vfs_find(nullptr);
};

/// Permissions mean nothing to root, so root plays somebody else meanwhile.
class OrdinaryUser {
public:
    OrdinaryUser() { EXPECT_TRUE(!wasRoot_ || seteuid(65534) == 0); }
    ~OrdinaryUser() { EXPECT_TRUE(!wasRoot_ || seteuid(0) == 0); }

private:
    bool wasRoot_ = geteuid() == 0;
};

class ProgressFile : public ::testing::Test {
protected:
    ProgressFile() { fs::permissions(scratch.path(), fs::perms::all); }

    ScratchFolder scratch;
    fs::path folder = scratch / "data/ombrevale";
    fs::path file = folder / "progress.db";
};

TEST_F(ProgressFile, KeepsWhatWasFlushedAndNothingElse)
{
    {
        SqliteStore store(folder);
        EXPECT_EQ(store.trouble(), "");
        store.write("stage", std::int64_t{7});
        store.write("ratio", 1.0);
        ASSERT_TRUE(store.flush());
        store.write("stage", std::int64_t{8});
        EXPECT_EQ(store.read("stage"), Store::Value(std::int64_t{8}));
    }
    const SqliteStore store(folder);
    EXPECT_EQ(store.read("stage"), Store::Value(std::int64_t{7}));
    EXPECT_EQ(store.read("ratio"), Store::Value(1.0));
    EXPECT_EQ(store.read("other"), std::nullopt);
}

TEST_F(ProgressFile, WhicheverWriteFailsOrIsTheLastBeforeAKillACommitIsWholeOrAbsent)
{
    for (const std::int64_t before : {0, 1}) {
        int firstFailure = 1;
        for (;; ++firstFailure) {
            SCOPED_TRACE(::testing::Message() << "over " << before << ", from write " << firstFailure);
            const ScratchFolder live, killed, failed;
            if (before != 0)
                saveAll(live.path(), before);
            std::optional<SqliteStore> store(live.path());
            writeAll(*store, 2);

            int writes = 0;
            bool flushed = false;
            {
                const Saboteur saboteur([&] {
                    if (++writes == firstFailure)
                        fs::copy(live.path(), killed.path());
                    return writes < firstFailure;
                });
                flushed = store->flush();
            }
            if (writes < firstFailure)
                break;
            EXPECT_FALSE(flushed);
            fs::copy(live.path(), failed.path());
            EXPECT_EQ(savedIn(killed.path()), before);
            EXPECT_EQ(savedIn(failed.path()), before);

            EXPECT_TRUE(store->flush());
            store.reset();
            EXPECT_EQ(savedIn(live.path()), 2);
        }
        EXPECT_GT(firstFailure, 5) << "the saboteur has not seen the writes";
    }
}

TEST_F(ProgressFile, DamagedOnesAreEachKeptUnderAnotherNameAndAFreshGameIsSaved)
{
    saveAll(folder, 1);
    std::vector<std::string> damaged = damagedVersionsOf(readFile(file));
    damaged.insert(damaged.begin(), "");

    for (int number = 1; const std::string& content : damaged) {
        const std::string keptName = "progress-damaged-" + std::to_string(number++) + ".db";
        SCOPED_TRACE(keptName);
        writeFile(file, content);
        {
            SqliteStore store(folder);
            EXPECT_THAT(store.trouble(), HasSubstr(keptName));
            EXPECT_EQ(store.read(keyOf(0)), std::nullopt);
            writeAll(store, 2);
            EXPECT_TRUE(store.flush());
        }
        EXPECT_TRUE(fs::exists(folder / keptName) && readFile(folder / keptName) == content);
        EXPECT_EQ(savedIn(folder), 2);
    }
}

TEST_F(ProgressFile, DamagedInPlayItIsKeptAsideAndAllThatTheGameHoldsGoesIntoANewFile)
{
    saveAll(folder, 1);
    for (int number = 1; const std::string& content : damagedVersionsOf(readFile(file))) {
        const std::string keptName = "progress-damaged-" + std::to_string(number++) + ".db";
        SCOPED_TRACE(keptName);
        saveAll(folder, 1);
        {
            SqliteStore store(folder);
            for (int key = 0; key < kKeys / 2; ++key)
                store.write(keyOf(key), std::int64_t{2});
            writeFile(file, content);
            EXPECT_TRUE(store.flush());
            EXPECT_THAT(store.takeNews(), HasSubstr(keptName));
            EXPECT_EQ(store.takeNews(), "");
        }
        EXPECT_TRUE(fs::exists(folder / keptName) && readFile(folder / keptName) == content);
        const SqliteStore store(folder);
        EXPECT_EQ(store.trouble(), "");
        int asPlayed = 0;
        for (int key = 0; key < kKeys; ++key)
            asPlayed += store.read(keyOf(key)) == Store::Value(std::int64_t{key < kKeys / 2 ? 2 : 1});
        EXPECT_EQ(asPlayed, kKeys) << "those played and those found at the start";
    }
}

TEST_F(ProgressFile, OneNotOfTheGamesShapeIsSetAsideOrLeftAndThePlayerHearsOneTrueWordOfIt)
{
    struct Oddity {
        const char* name;
        std::function<void()> make;
        bool setAside;
        const char* word;
    };
    const auto replace = [&](const char* sql) {
        fs::remove(file);
        execute(file, sql);
    };
    const std::string kept = "progress-damaged-1.db";
    const std::string notSaved = "this game will not be saved";
    const Oddity oddities[] = {
        {"a view",
         [&] {
             replace("CREATE TABLE saved(key TEXT PRIMARY KEY, value); CREATE VIEW progress AS SELECT * FROM saved");
         },
         true, kept.c_str()},
        {"a trigger that refuses writes",
         [&] { execute(file, "CREATE TRIGGER no BEFORE INSERT ON progress BEGIN SELECT RAISE(ABORT, 'no'); END"); },
         true, kept.c_str()},
        {"a trigger that drops writes",
         [&] { execute(file, "CREATE TRIGGER no BEFORE INSERT ON progress BEGIN SELECT RAISE(IGNORE); END"); }, true,
         kept.c_str()},
        {"a check that fails", [&] { replace("CREATE TABLE progress(key TEXT PRIMARY KEY, value CHECK(value > 9))"); },
         true, kept.c_str()},
        {"a TEXT value column", [&] { replace("CREATE TABLE progress(key TEXT PRIMARY KEY, value TEXT)"); }, true,
         kept.c_str()},
        {"a folder",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
             writeFile(file / "inside", "something");
         },
         true, kept.c_str()},
        {"a fifo",
         [&] {
             fs::remove(file);
             EXPECT_EQ(mkfifo(file.c_str(), 0600), 0);
         },
         true, kept.c_str()},
        {"an unreadable file", [&] { fs::permissions(file, fs::perms::none); }, false, notSaved.c_str()},
        {"a folder in a folder that cannot be written",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
             fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
         },
         false, notSaved.c_str()},
    };

    const OrdinaryUser user;
    for (const Oddity& oddity : oddities) {
        SCOPED_TRACE(oddity.name);
        saveAll(folder, 1);
        oddity.make();
        const fs::file_type type = fs::symlink_status(file).type();
        // Reading a fifo would wait for a writer.
        const auto contentOf = [&](const fs::path& odd) { return type == fs::file_type::regular ? readFile(odd) : ""; };
        const std::string content = contentOf(file);
        {
            SqliteStore store(folder);
            Player player(store);
            KeyValues progress(store, player);
            progress.setInt("stage", 2);
            progress.setInt("stage", 3);
            EXPECT_THAT(player.heard, ElementsAre(HasSubstr(oddity.word)));
        }
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        const fs::path keptFile = folder / kept;
        if (oddity.setAside) {
            EXPECT_EQ(fs::symlink_status(keptFile).type(), type);
            EXPECT_EQ(contentOf(keptFile), content);
            const SqliteStore store(folder);
            EXPECT_EQ(store.trouble(), "");
            EXPECT_EQ(store.read("stage"), Store::Value(std::int64_t{3}));
        } else {
            EXPECT_EQ(fs::symlink_status(file).type(), type);
            EXPECT_FALSE(fs::exists(keptFile));
        }
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
}

TEST_F(ProgressFile, AnotherProgramsLockIsWaitedOutOrToldOfAndWhatIsPendingIsSavedOnceItIsGone)
{
    for (const bool briefly : {true, false}) {
        SCOPED_TRACE(briefly ? "held for a moment" : "held on");
        saveAll(folder, 1);
        {
            SqliteStore store(folder);
            Player player(store);
            KeyValues progress(store, player);
            const Connection other = connect(file);
            execute(other, "BEGIN EXCLUSIVE");
            std::jthread lettingGo;
            if (briefly)
                lettingGo = std::jthread([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    execute(other, "COMMIT");
                });
            progress.setInt("stage", 2);
            progress.setInt("stage", 3);
            if (!briefly)
                execute(other, "COMMIT");
            lettingGo = {};
            progress.setInt("stage", 4);
            if (briefly)
                EXPECT_THAT(player.heard, IsEmpty());
            else
                EXPECT_THAT(player.heard, ElementsAre(HasSubstr("Another program is using your")));
        }
        EXPECT_FALSE(fs::exists(folder / "progress-damaged-1.db"));
        const SqliteStore store(folder);
        EXPECT_EQ(store.read("stage"), Store::Value(std::int64_t{4}));
    }
}

TEST_F(ProgressFile, ValuesThatAreNoNumbersReadAsAbsent)
{
    saveAll(folder, 1);
    execute(file, "INSERT INTO progress VALUES ('text', '12'), ('blob', x'01'), ('null', NULL), (NULL, 3)");

    const SqliteStore store(folder);
    EXPECT_EQ(store.trouble(), "");
    for (const char* key : {"text", "blob", "null"})
        EXPECT_EQ(store.read(key), std::nullopt) << key;
    EXPECT_EQ(store.read(keyOf(0)), Store::Value(std::int64_t{1}));
}

TEST_F(ProgressFile, ReadOnlyItIsStillReadAndWhatIsPendingIsSavedOnceItCanBeWritten)
{
    const OrdinaryUser user;
    for (const fs::path& locked : {file, folder}) {
        SCOPED_TRACE(locked);
        saveAll(folder, 1);
        fs::permissions(locked, fs::perms::owner_write, fs::perm_options::remove);
        {
            SqliteStore store(folder);
            EXPECT_EQ(store.read(keyOf(0)), Store::Value(std::int64_t{1}));
            writeAll(store, 2);
            EXPECT_FALSE(store.flush());
            fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
            EXPECT_TRUE(store.flush());
        }
        EXPECT_EQ(savedIn(folder), 2);
    }
}

TEST_F(ProgressFile, OneThatCouldNotBeReadIsNeverMixedWithTheFreshGame)
{
    const OrdinaryUser user;
    saveAll(folder, 1);
    fs::permissions(file, fs::perms::none);
    {
        SqliteStore store(folder);
        EXPECT_THAT(store.trouble(), HasSubstr("cannot be read"));
        fs::permissions(file, fs::perms::owner_all);
        store.write(keyOf(0), std::int64_t{2});
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(savedIn(folder), 1);
}

TEST_F(ProgressFile, AFolderThatCannotBeMadeOrIsTakenAwayIsMadeByALaterFlush)
{
    writeFile(scratch / "data", "a file in the folder's way");
    {
        SqliteStore store(folder);
        writeAll(store, 1);
        EXPECT_FALSE(store.flush());
        fs::remove(scratch / "data");
        EXPECT_TRUE(store.flush());

        fs::remove_all(folder);
        writeAll(store, 2);
        EXPECT_TRUE(store.flush());
        EXPECT_THROW(SqliteStore{folder}, std::runtime_error) << "the new folder is not locked";
    }
    EXPECT_EQ(savedIn(folder), 2);
}

} // namespace
} // namespace ombrevale::testing
