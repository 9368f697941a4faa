/*
 * Runs SqliteStore on real files in a scratch folder and checks what a later start finds after
 * failed writes, foreign locks, damage and lost permissions. Typically saveAll lays down a sound
 * file, the test harms it or its surroundings, a store opens or flushes, and savedIn or a second
 * store reads the outcome. A living store locks its folder, so the one under test sits in an inner
 * block that ends before the next opens. Player records what would be shown, directly or through
 * KeyValues. Saboteur and Sleeps patch SQLite's process-wide default VFS and undo it on
 * destruction, so their scopes decide which calls they touch.
 */
#include "host/sqlite_store.h"

#include "engine/host.h"
#include "engine/key_values.h"
#include "tests/host/support/scratch_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrevale::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

/// Enough of them to spread a commit over several pages.
constexpr int kKeys = 400;

std::string keyOf(int number)
{
    return "a fairly long key, number " + std::to_string(number);
}

// The values stay unsaved until the caller flushes, which lets a test harm the file between the
// writes and the flush.
void writeAll(Store& store, std::int64_t value)
{
    for (int key = 0; key < kKeys; ++key)
        store.write(keyOf(key), value);
}

// The folder need not exist yet. The store is gone on return, so the caller can open the same
// folder at once. The ASSERT ends only this helper: on a failure the calling test still runs on.
void saveAll(const fs::path& folder, std::int64_t value)
{
    SqliteStore store(folder);
    writeAll(store, value);
    ASSERT_TRUE(store.flush());
}

/// What a new start finds under all the keys, 0 if they are absent. They must agree, and the file must be sound.
std::int64_t savedIn(const fs::path& folder)
{
    // Takes the folder's lock, so no other store may be open on it. That is why some tests look at
    // a copy of the folder, or end their store first.
    const SqliteStore store(folder);
    EXPECT_EQ(store.trouble(), "");
    // A commit saved in part would leave, say, 2 under some keys and 1 under others. The first key
    // that differs from key 0 gives -1, a value that no test saves.
    for (int key = 1; key < kKeys; ++key)
        if (store.read(keyOf(key)) != store.read(keyOf(0)))
            return -1;
    return std::get<std::int64_t>(store.read(keyOf(0)).value_or(std::int64_t{0}));
}

/// Another program's connection to the file.
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// SQLite creates the file if it is absent, which `replace` in the test of odd shapes relies on
// after removing the old one.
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

// The temporary connection lives until the statement has run and is then closed, so no lock is
// left for the store to meet.
void execute(const fs::path& file, const std::string& sql)
{
    execute(connect(file), sql.c_str());
}

/// Ways to spoil a sound file. An emptied one is not among them, for it is a sound database.
std::vector<std::string> damagedVersionsOf(const std::string& sound)
{
    // The sound file must be longer than 12288 bytes, or the last replacement starts past its end
    // and throws; kKeys rows see to that. The cuts leave less than SQLite's 100-byte header, then
    // half of the file, then all but the last 1000 bytes. The last version keeps its length, but
    // bytes 12288 to 16383 are overwritten.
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
    // Reads the store's trouble just once, so a Player is made after the store has opened. A start
    // without trouble adds nothing, and `heard` is then empty until a message box comes.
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

    // In the order they came. ElementsAre on this list therefore checks the number of messages
    // too, and a repeated one fails the test.
    std::vector<std::string> heard;
};

/// Comes between SQLite and the disk while it lives. Writes and removals for which `allows` says no find the disk full.
class Saboteur {
public:
    // The replacements are plain function pointers with no room for an object, so the condition is
    // kept in a static member. Only one Saboteur may live at a time.
    explicit Saboteur(std::function<bool()> allows)
    {
        allows_ = std::move(allows);
        // Which of the two names SQLite writes through depends on how it was built. A name that
        // the build does not use has no current call and is left alone.
        for (const char* name : {"pwrite", "pwrite64"})
            if (disk_->xGetSystemCall(disk_, name))
                disk_->xSetSystemCall(disk_, name, reinterpret_cast<sqlite3_syscall_ptr>(write));
        // In its delete mode SQLite completes a commit by unlinking the rollback journal, so a
        // removal is a step that can fail just as a write can.
        disk_->xSetSystemCall(disk_, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(remove));
    }

    // A null name puts every system call of this VFS back to its default, not only those replaced
    // here.
    ~Saboteur() { disk_->xSetSystemCall(disk_, nullptr, nullptr); }

private:
    static int fail()
    {
        // SQLite looks at errno after a failed write and reports ENOSPC as a full disk rather than
        // as a general I/O error.
        errno = ENOSPC;
        return -1;
    }

    static ssize_t write(int file, const void* bytes, size_t count, off_t at)
    {
        // The condition is asked exactly once for each call, here and in `remove`, so a caller can
        // count the calls inside it.
        return allows_() ? pwrite(file, bytes, count, at) : fail();
    }

    static int remove(const char* file) { return allows_() ? unlink(file) : fail(); }

    static inline std::function<bool()> allows_;
    sqlite3_vfs* disk_ = sqlite3_vfs_find(nullptr);
};

/// Counts the moments that SQLite sleeps while it waits for another program's lock, and calls `atFirst` at the first:
/// the other program then lets go only once the game is seen waiting.
class Sleeps {
public:
    // The static members outlive each object, so both are set anew before the hook goes in: a
    // count or callback of an earlier Sleeps must not leak into this one.
    explicit Sleeps(std::function<void()> atFirst = {})
    {
        atFirst_ = std::move(atFirst);
        count_ = 0;
        // Two of these must not overlap. The second would store the hook itself as the real sleep,
        // and the hook would then call itself without end.
        real_ = std::exchange(disk_->xSleep, &sleep);
    }

    ~Sleeps() { disk_->xSleep = real_; }

    [[nodiscard]] int count() const { return count_; }

private:
    static int sleep(sqlite3_vfs* disk, int microseconds)
    {
        // The count goes up whether or not there is a callback. The callback runs before the real
        // sleep, on the thread that waits, so the lock is already gone when SQLite tries again and
        // no second thread is needed.
        if (count_++ == 0 && atFirst_)
            atFirst_();
        return real_(disk, microseconds);
    }

    static inline std::function<void()> atFirst_;
    static inline int count_ = 0;
    static inline int (*real_)(sqlite3_vfs*, int) = nullptr;
    sqlite3_vfs* disk_ = sqlite3_vfs_find(nullptr);
};

/// Permissions mean nothing to root, so root plays somebody else meanwhile.
class OrdinaryUser {
public:
    // Only the effective user changes, so the process may become root again in the destructor. For
    // anybody but root the first half of the condition holds and seteuid is not called.
    OrdinaryUser() { EXPECT_TRUE(!wasRoot_ || seteuid(65534) == 0); }
    ~OrdinaryUser() { EXPECT_TRUE(!wasRoot_ || seteuid(0) == 0); }

private:
    // Initialised before the constructor's body runs, so it tells who the user was before the
    // switch.
    bool wasRoot_ = geteuid() == 0;
};

// Gives each test its own scratch folder. The two levels below it do not exist at first: the store
// has to make them.
class ProgressFile : public ::testing::Test {
protected:
    // Open to all, since a test run as root may go on as OrdinaryUser and must still be able to
    // create the data folder here.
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
        // A whole number held as a double must come back as a double: Value tells 1.0 from the
        // integer 1, and the comparison below would fail on the latter.
        store.write("ratio", 1.0);
        ASSERT_TRUE(store.flush());
        // Never flushed. The living store answers 8, but the next start finds 7, because ending a
        // store does not save what is pending.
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
    // With 0 there is no earlier save and the commit makes the first file; with 1 it replaces
    // values that must survive a failure.
    for (const std::int64_t before : {0, 1}) {
        int firstFailure = 1;
        // Each round lets the commit fail one step later. If a commit took 8 steps, rounds 1 to 8
        // would each break it at another one, and round 9 would count 8 steps, fewer than 9, and
        // end the loop.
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
                // The copy is taken just before the first refused step, so it holds what a kill at
                // that moment would leave, a journal included. Every later step is refused too, so
                // the store cannot tidy up after its failure.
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
            // The living store still holds the lock on its own folder, so the state after the
            // failure is examined in a copy. The saboteur is gone by now, and recovery from a
            // journal may write again.
            fs::copy(live.path(), failed.path());
            EXPECT_EQ(savedIn(killed.path()), before);
            EXPECT_EQ(savedIn(failed.path()), before);

            // The values that could not be saved are still pending in the same store, and a plain
            // second flush must bring them all to disk.
            EXPECT_TRUE(store->flush());
            store.reset();
            EXPECT_EQ(savedIn(live.path()), 2);
        }
        // Had the replaced calls never been reached, the first round would have counted no steps
        // and ended the loop, and the test would have passed without trying anything. More than 5
        // means that some commit took at least 5 steps.
        EXPECT_GT(firstFailure, 5) << "the saboteur has not seen the writes";
    }
}

TEST_F(ProgressFile, DamagedOnesAreEachKeptUnderAnotherNameAndAFreshGameIsSaved)
{
    saveAll(folder, 1);
    std::vector<std::string> damaged = damagedVersionsOf(readFile(file));
    // SQLite takes an empty file for a sound database, but at the start the store has to set it
    // aside like the damaged ones. It comes first and is kept as number 1, the other five as 2 to
    // 6.
    damaged.insert(damaged.begin(), "");

    for (int number = 1; const std::string& content : damaged) {
        const std::string keptName = "progress-damaged-" + std::to_string(number++) + ".db";
        SCOPED_TRACE(keptName);
        // Overwrites what the round before has saved. The folder is not cleared, so each round
        // also shows that the files already kept are left alone.
        writeFile(file, content);
        {
            SqliteStore store(folder);
            EXPECT_THAT(store.trouble(), HasSubstr(keptName));
            EXPECT_EQ(store.read(keyOf(0)), std::nullopt);
            writeAll(store, 2);
            EXPECT_TRUE(store.flush());
        }
        // Existence is checked apart from the content, because an empty content alone could not be
        // told from a file that is not there.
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
        // Puts back a sound file with 1 under every key, since the round before has left a mixture
        // of 1 and 2.
        saveAll(folder, 1);
        {
            SqliteStore store(folder);
            // Only the first half is written in this session; the second half is known to the
            // store just from its start. The new file must hold both.
            for (int key = 0; key < kKeys / 2; ++key)
                store.write(keyOf(key), std::int64_t{2});
            writeFile(file, content);
            EXPECT_TRUE(store.flush());
            EXPECT_THAT(store.takeNews(), HasSubstr(keptName));
            // Taking the news clears it, so the same event is not told twice.
            EXPECT_EQ(store.takeNews(), "");
        }
        EXPECT_TRUE(fs::exists(folder / keptName) && readFile(folder / keptName) == content);
        const SqliteStore store(folder);
        EXPECT_EQ(store.trouble(), "");
        int asPlayed = 0;
        // Key 199 is the last that was played and must be 2; key 200 is the first that was only
        // found at the start and must be 1. Every match adds one to the sum.
        for (int key = 0; key < kKeys; ++key)
            asPlayed += store.read(keyOf(key)) == Store::Value(std::int64_t{key < kKeys / 2 ? 2 : 1});
        EXPECT_EQ(asPlayed, kKeys) << "those played and those found at the start";
    }
}

TEST_F(ProgressFile, OneNotOfTheGamesShapeIsSetAsideOrLeftAndThePlayerHearsOneTrueWordOfIt)
{
    // `word` must occur in the single message that the player gets. It points into `kept` or
    // `notSaved`, so those strings have to outlive the array.
    struct Oddity {
        const char* name;
        std::function<void()> make;
        bool setAside;
        const char* word;
    };
    // There is no LIMIT, so the query yields rows for ever. A store that ran it to its end would
    // hang here instead of failing.
    constexpr std::string_view kEndless = "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r)";
    const auto replace = [&](const char* sql) {
        fs::remove(file);
        execute(file, sql);
    };
    const std::string kept = "progress-damaged-1.db";
    const std::string notSaved = "this game will not be saved";
    const Oddity oddities[] = {
        {"a view",
         [&] {
             // Reading works as from the game's own table, but SQLite refuses to insert into a
             // view that has no INSTEAD OF trigger.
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
        {"a view beside the table that never ends",
         [&] { execute(file, "CREATE VIEW v AS " + std::string(kEndless) + " SELECT n FROM r"); }, true, kept.c_str()},
        {"a view in the table's place that never ends",
         [&] {
             replace(("CREATE VIEW progress(key, value) AS " + std::string(kEndless) + " SELECT 'stage', n FROM r")
                         .c_str());
         },
         true, kept.c_str()},
        {"a trigger that writes without end",
         [&] {
             execute(file,
                     "CREATE TABLE more(n); CREATE TRIGGER grow AFTER INSERT ON progress BEGIN INSERT INTO more " +
                         std::string(kEndless) + " SELECT n FROM r; END");
         },
         true, kept.c_str()},
        {"more values than the game ever holds",
         [&] {
             // The table and the kinds of value are as they should be; only the number of rows,
             // 20000 on top of the 400, gives it away.
             execute(file, "INSERT INTO progress WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r LIMIT "
                           "20000) SELECT 'more ' || n, n FROM r");
         },
         true, kept.c_str()},
        {"a link loop",
         [&] {
             // The link's target is its own name, so whoever follows it never arrives at a file.
             fs::remove(file);
             fs::create_symlink(file.filename(), file);
         },
         true, kept.c_str()},
        {"an unreadable file", [&] { fs::permissions(file, fs::perms::none); }, false, notSaved.c_str()},
        {"in a data folder that cannot be entered",
         [&] { fs::permissions(folder, fs::perms::owner_exec, fs::perm_options::remove); }, false, notSaved.c_str()},
        {"a folder in a folder that cannot be written",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
             // Renaming an entry needs write permission on the folder that holds it, so this thing
             // can be neither moved aside nor replaced.
             fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
         },
         false, notSaved.c_str()},
    };

    const OrdinaryUser user;
    for (const Oddity& oddity : oddities) {
        SCOPED_TRACE(oddity.name);
        saveAll(folder, 1);
        oddity.make();
        // None, in a folder that cannot be entered.
        std::error_code unknown;
        // Asked without following links, so the link loop shows as a link and not as an error.
        const fs::file_type type = fs::symlink_status(file, unknown).type();
        // Reading a fifo would wait for a writer.
        const auto contentOf = [&](const fs::path& odd) { return type == fs::file_type::regular ? readFile(odd) : ""; };
        const std::string content = contentOf(file);
        {
            SqliteStore store(folder);
            Player player(store);
            KeyValues progress(store, player);
            // Two saves in a row, so that a message repeated at each save would show as a second
            // entry in `heard`.
            progress.setInt("stage", 2);
            progress.setInt("stage", 3);
            EXPECT_THAT(player.heard, ElementsAre(HasSubstr(oddity.word)));
        }
        // Must come before any further look into the folder: while it cannot be entered or
        // written, the checks and the clearing below would fail by themselves.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        const fs::path keptFile = folder / kept;
        if (oddity.setAside) {
            EXPECT_EQ(fs::symlink_status(keptFile).type(), type);
            EXPECT_TRUE(contentOf(keptFile) == content);
            const SqliteStore store(folder);
            EXPECT_EQ(store.trouble(), "");
            EXPECT_EQ(store.read("stage"), Store::Value(std::int64_t{3}));
        } else {
            EXPECT_TRUE(type == fs::file_type::none || fs::symlink_status(file).type() == type);
            EXPECT_FALSE(fs::exists(keptFile));
        }
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
        // Starting from nothing, each oddity that is set aside gets the number 1 again, which
        // `kept` counts on.
        fs::remove_all(folder);
    }
}

TEST_F(ProgressFile, AnotherProgramsLockIsWaitedOutOnceOrToldOfAndWhatIsPendingIsSavedOnceItIsGone)
{
    saveAll(folder, 1);
    {
        SqliteStore store(folder);
        Player player(store);
        KeyValues progress(store, player);
        const Connection other = connect(file);
        // Nothing was changed in the transaction, so committing it only releases the lock.
        const auto letGo = [&] { execute(other, "COMMIT"); };
        {
            SCOPED_TRACE("held for a moment");
            execute(other, "BEGIN EXCLUSIVE");
            const Sleeps sleeps(letGo);
            progress.setInt("stage", 2);
            EXPECT_GT(sleeps.count(), 0) << "the game did not wait";
            EXPECT_THAT(player.heard, IsEmpty());
        }
        {
            SCOPED_TRACE("held on");
            execute(other, "BEGIN EXCLUSIVE");
            const Sleeps sleeps;
            // Nobody lets go this time, so the store waits until its patience is at an end, and
            // the player is told.
            progress.setInt("stage", 3);
            const int waited = sleeps.count();
            EXPECT_GT(waited, 0);
            // Once a wait has been in vain, later saves must try without sleeping, or the game
            // would stall at every value.
            progress.setInt("stage", 4);
            progress.setInt("stage", 5);
            EXPECT_EQ(sleeps.count(), waited) << "the game waited again";
            letGo();
            progress.setInt("stage", 6);
            EXPECT_THAT(player.heard, ElementsAre(HasSubstr("Another program is using your")));
        }
        {
            SCOPED_TRACE("held again once a save has succeeded");
            execute(other, "BEGIN EXCLUSIVE");
            const Sleeps sleeps(letGo);
            // The save of 6 went through, so the store is ready to wait again. The lock is
            // released at the first sleep, and the player's one message from before stays the only
            // one.
            progress.setInt("stage", 7);
            EXPECT_GT(sleeps.count(), 0) << "the game no longer waits";
            EXPECT_EQ(player.heard.size(), 1);
        }
    }
    EXPECT_FALSE(fs::exists(folder / "progress-damaged-1.db"));
    const SqliteStore store(folder);
    EXPECT_EQ(store.read("stage"), Store::Value(std::int64_t{7}));
}

TEST_F(ProgressFile, ValuesThatAreNoNumbersReadAsAbsent)
{
    saveAll(folder, 1);
    // SQLite admits NULL in a primary key that is not an integer one. These rows must be skipped,
    // the text '12' not turned into a number, and the file still counted as sound.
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
    // Two ways to the same failure: the file itself refuses writes, or the folder refuses the
    // journal that SQLite needs beside it.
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
        // The file can be read and written again by the time of the flush, but this store has
        // never seen its values and must still refuse.
        fs::permissions(file, fs::perms::owner_all);
        // One key is enough to show a mixture: had this been saved into the old file, key 0 would
        // hold 2 and the others 1, and savedIn would give -1.
        store.write(keyOf(0), std::int64_t{2});
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(savedIn(folder), 1);
}

TEST_F(ProgressFile, AFolderThatCannotBeMadeOrIsTakenAwayIsMadeByALaterFlush)
{
    // A plain file stands where the parent folder belongs, so the data folder cannot be created
    // until it is removed.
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
        // The lock went away with the old folder, so the flush that made the new one must have
        // locked it as well. A second store on a locked folder throws.
        EXPECT_THROW(SqliteStore{folder}, std::runtime_error) << "the new folder is not locked";
    }
    EXPECT_EQ(savedIn(folder), 2);
}

TEST_F(ProgressFile, GoneWrongAfterTheLastSaveItIsFoundByTheLastFlushAndAllThatTheGameHoldsIsSaved)
{
    struct Harm {
        std::string name;
        std::function<void()> make;
        bool setAside;
    };
    saveAll(folder, 1);
    std::vector<Harm> harms = {
        {"a value changed by another program", [&] { execute(file, "UPDATE progress SET value = 0"); }, false},
        {"a value removed by another program", [&] { execute(file, "DELETE FROM progress WHERE rowid = 3"); }, false},
        {"the file removed", [&] { fs::remove(file); }, false},
        {"a header that makes it read-only",
         [&] {
             std::string content = readFile(file);
             // Byte 18 of an SQLite header is the format version needed for writing. SQLite writes
             // versions 1 and 2; a greater one makes it open the file for reading only.
             content[18] = 3;
             writeFile(file, content);
         },
         true},
    };
    // The vector behind `content` is gone after this loop, so each lambda takes its own copy of
    // the text.
    for (const std::string& content : damagedVersionsOf(readFile(file)))
        harms.push_back({"damaged: " + content.substr(0, 20), [&, content] { writeFile(file, content); }, true});

    // Every round saves another value, so savedIn cannot mistake the leftovers of an earlier round
    // for a success.
    for (int value = 2, kept = 1; const Harm& harm : harms) {
        SCOPED_TRACE(harm.name);
        {
            SqliteStore store(folder);
            writeAll(store, value);
            ASSERT_TRUE(store.flush());
            harm.make();
            // Nothing is pending, and still the flush has to compare the file with what the store
            // holds and mend the difference.
            EXPECT_TRUE(store.flush()) << "the one at the end, with nothing new";
        }
        const fs::path keptFile = folder / fmt::format("progress-damaged-{}.db", kept);
        EXPECT_EQ(fs::exists(keptFile), harm.setAside);
        // Adds 0 or 1. After three harms that set nothing aside the number is still 1, so the
        // read-only header is kept as number 1 and the damaged files follow from 2.
        kept += harm.setAside;
        EXPECT_EQ(savedIn(folder), value++);
    }
}

TEST_F(ProgressFile, OneThatOpensReadOnlyInAFolderThatCanBeWrittenIsSetAsideAndEveryValueGoesOn)
{
    saveAll(folder, 1);
    std::string content = readFile(file);
    content[18] = 3; // the version of the file format that may write to it
    writeFile(file, content);
    {
        SqliteStore store(folder);
        Player player(store);
        KeyValues progress(store, player);
        EXPECT_EQ(store.read(keyOf(0)), Store::Value(std::int64_t{1}));
        progress.setInt("stage", 2);
        progress.setInt("stage", 3);
        EXPECT_THAT(player.heard,
                    ElementsAre(AllOf(HasSubstr("goes on in a new file"), HasSubstr("progress-damaged-1.db"))));
    }
    EXPECT_TRUE(readFile(folder / "progress-damaged-1.db") == content);
    // All the keys still hold 1, though only `stage` was set in this session: the old values were
    // carried into the new file.
    EXPECT_EQ(savedIn(folder), 1);
    const SqliteStore store(folder);
    EXPECT_EQ(store.read("stage"), Store::Value(std::int64_t{3}));
}

TEST_F(ProgressFile, ANewFileLeftWholeButUnnamedIsTakenUpAndThePlayerHearsOfTheOneItReplaced)
{
    const fs::path unfinished = folder / "progress.db-new";
    const fs::path keptFile = folder / "progress-damaged-1.db";
    const std::string damaged = "damaged, and long enough to be taken for the start of a database";
    // Where the damaged predecessor is when the store opens. SetAside and ToldOfBefore leave the
    // same names behind and differ in which file is the later one; only the first is still news to
    // the player.
    enum class Old { None, AtItsName, SetAside, ToldOfBefore };
    struct Leftover {
        const char* name;
        bool whole;
        Old old;
        const char* word;
    };
    const Leftover leftovers[] = {
        {"whole, the first file", true, Old::None, ""},
        {"whole, the damaged file still at its name", true, Old::AtItsName, "goes on in a new file"},
        {"whole, the damaged file set aside", true, Old::SetAside, "goes on in a new file"},
        {"whole, the file that was set aside before it was made", true, Old::ToldOfBefore, ""},
        {"cut short, the damaged file still at its name", false, Old::AtItsName, "is damaged"},
    };
    for (const Leftover& leftover : leftovers) {
        SCOPED_TRACE(leftover.name);
        saveAll(folder, 1);
        const std::string content = readFile(file);
        fs::remove(file);
        if (leftover.old == Old::ToldOfBefore)
            writeFile(keptFile, damaged);
        writeFile(unfinished, leftover.whole ? content : content.substr(0, content.size() / 2));
        // The kept file was written first here, and the added minute makes the new file clearly
        // later even where file times are coarse. In the other cases the damaged file is written
        // after the new one.
        if (leftover.old == Old::ToldOfBefore)
            fs::last_write_time(unfinished, fs::last_write_time(unfinished) + std::chrono::minutes(1));
        else if (leftover.old != Old::None)
            writeFile(leftover.old == Old::AtItsName ? file : keptFile, damaged);
        {
            const SqliteStore store(folder);
            if (leftover.old == Old::None || leftover.old == Old::ToldOfBefore)
                EXPECT_EQ(store.trouble(), "");
            else
                EXPECT_THAT(store.trouble(), AllOf(HasSubstr(leftover.word), HasSubstr(keptFile.string())));
            EXPECT_EQ(store.read(keyOf(0)),
                      leftover.whole ? std::optional(Store::Value(std::int64_t{1})) : std::nullopt);
        }
        // With no predecessor nothing is kept, and reading the absent file gives empty text.
        EXPECT_EQ(readFile(keptFile), leftover.old == Old::None ? "" : damaged);
        if (leftover.whole) {
            EXPECT_FALSE(fs::exists(unfinished));
            EXPECT_EQ(savedIn(folder), 1);
        }
        fs::remove_all(folder);
    }
}

TEST_F(ProgressFile, AnOddThingAtTheJournalsNameIsNeitherWaitedOnNorFollowedAndCostsNoValue)
{
    const fs::path journal = folder / "progress.db-journal";
    const fs::path elsewhere = scratch / "elsewhere";
    const std::pair<const char*, std::function<void()>> oddities[] = {
        {"a fifo", [&] { EXPECT_EQ(mkfifo(journal.c_str(), 0600), 0); }},
        {"a link", [&] { fs::create_symlink(elsewhere, journal); }},
        {"an empty folder", [&] { fs::create_directory(journal); }},
    };
    for (const bool inPlay : {false, true})
        for (const auto& [name, make] : oddities) {
            SCOPED_TRACE(fmt::format("{}, {}", name, inPlay ? "in play" : "at the start"));
            saveAll(folder, 1);
            // Lies outside the data folder, so that a write through the link at the journal's name
            // would show here.
            writeFile(elsewhere, "somebody else's");
            if (!inPlay)
                make();
            {
                SqliteStore store(folder);
                EXPECT_EQ(store.trouble(), "");
                EXPECT_EQ(store.read(keyOf(0)), Store::Value(std::int64_t{1}));
                if (inPlay)
                    make();
                writeAll(store, 2);
                EXPECT_TRUE(store.flush());
                EXPECT_EQ(store.takeNews(), "");
            }
            EXPECT_EQ(savedIn(folder), 2);
            EXPECT_EQ(readFile(elsewhere), "somebody else's");
            fs::remove_all(folder);
        }

    // An empty folder can simply be removed, but one with something in it cannot. The store has to
    // move it out of the way together with the progress file and go on in a new one.
    SCOPED_TRACE("a folder that is not empty, at the start");
    saveAll(folder, 1);
    fs::create_directory(journal);
    writeFile(journal / "inside", "something");
    {
        SqliteStore store(folder);
        EXPECT_EQ(store.trouble(), "");
        EXPECT_EQ(store.read(keyOf(1)), Store::Value(std::int64_t{1}));
        // Only key 0 is written, so key 1 can reach the new file only if the store carries over
        // what it read at the start.
        store.write(keyOf(0), std::int64_t{2});
        EXPECT_TRUE(store.flush());
        EXPECT_THAT(store.takeNews(), AllOf(HasSubstr("goes on in a new file"), HasSubstr("progress-damaged-1.db")));
    }
    EXPECT_EQ(readFile(folder / "progress-damaged-1.db-journal/inside"), "something");
    const SqliteStore store(folder);
    EXPECT_EQ(store.read(keyOf(0)), Store::Value(std::int64_t{2}));
    EXPECT_EQ(store.read(keyOf(1)), Store::Value(std::int64_t{1}));
}

TEST_F(ProgressFile, KeysThatDifferOnlyAfterANulAreKeptApart)
{
    using namespace std::string_literals;
    // The suffix keeps the whole length, 9 characters for the first key. Read as C strings all
    // three would be "stage", and the values 1, 2 and 3 would fall on one key.
    const std::string keys[] = {"stage\0one"s, "stage\0two"s, "stage"};
    {
        SqliteStore store(folder);
        for (std::int64_t value = 1; const std::string& key : keys)
            store.write(key, value++);
        ASSERT_TRUE(store.flush());
    }
    const SqliteStore store(folder);
    EXPECT_EQ(store.trouble(), "");
    for (std::int64_t value = 1; const std::string& key : keys)
        EXPECT_EQ(store.read(key), Store::Value(value++));
}

TEST_F(ProgressFile, WhenNoNewFileCanBeMadeThePlayerHearsWhyAndNotThatProgressGoesOn)
{
    struct Obstacle {
        const char* name;
        std::function<void(bool)> place;
        const char* word;
    };
    bool diskFull = false;
    // In place for the whole test, but it lets everything through until the first obstacle sets
    // the flag.
    const Saboteur saboteur([&] { return !diskFull; });
    const fs::path unfinished = folder / "progress.db-new";
    const Obstacle obstacles[] = {
        {"a full disk", [&](bool there) { diskFull = there; }, "disk is full"},
        {"a folder at the new file's name",
         [&](bool there) {
             if (!there)
                 fs::remove_all(unfinished);
             else if (fs::create_directory(unfinished))
                 writeFile(unfinished / "inside", "something");
         },
         "progress.db-new\nis in the way"},
    };
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        saveAll(folder, 1);
        {
            SqliteStore store(folder);
            Player player(store);
            KeyValues progress(store, player);
            writeFile(file, "damaged since the game read it, and long enough to be taken for a database");
            obstacle.place(true);
            progress.setInt("stage", 2);
            progress.setInt("stage", 3);
            // Two saves have failed for the same reason, yet there is one message, and it must not
            // promise a new file that could not be made.
            EXPECT_THAT(player.heard,
                        ElementsAre(AllOf(HasSubstr(obstacle.word), Not(HasSubstr("goes on in a new file")))));
            obstacle.place(false);
            // With the obstacle gone the next save makes the new file, and only now does the
            // player hear that the game goes on in it.
            progress.setInt("stage", 4);
            EXPECT_THAT(player.heard, ElementsAre(HasSubstr(obstacle.word), AllOf(HasSubstr("goes on in a new file"),
                                                                                  HasSubstr("progress-damaged-1.db"))));
        }
        EXPECT_EQ(savedIn(folder), 1);
        const SqliteStore store(folder);
        EXPECT_EQ(store.read("stage"), Store::Value(std::int64_t{4}));
        fs::remove_all(folder);
    }
}

TEST_F(ProgressFile, AFolderFifoOrLinkThatTakesItsPlaceInPlayIsSetAsideAndNothingIsWrittenElsewhere)
{
    const fs::path elsewhere = scratch / "elsewhere.db";
    const std::pair<const char*, std::function<void()>> takers[] = {
        {"a folder",
         [&] {
             fs::create_directory(file);
             writeFile(file / "inside", "something");
         }},
        {"a fifo", [&] { EXPECT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a saved game elsewhere", [&] { fs::create_symlink(elsewhere, file); }},
    };
    for (const auto& [name, take] : takers) {
        SCOPED_TRACE(name);
        saveAll(folder, 1);
        // The link's target is a sound saved game, so a store that followed the link would find
        // nothing wrong and write into it.
        fs::copy_file(file, elsewhere, fs::copy_options::overwrite_existing);
        const std::string before = readFile(elsewhere);
        {
            SqliteStore store(folder);
            writeAll(store, 2);
            fs::remove(file);
            take();
            // Noted without following the link, so that the kept thing can be checked to be the
            // link itself and not a copy of its target.
            const fs::file_type type = fs::symlink_status(file).type();
            EXPECT_TRUE(store.flush());
            EXPECT_THAT(store.takeNews(),
                        AllOf(HasSubstr("goes on in a new file"), HasSubstr("progress-damaged-1.db")));
            EXPECT_EQ(fs::symlink_status(folder / "progress-damaged-1.db").type(), type);
        }
        EXPECT_EQ(savedIn(folder), 2);
        EXPECT_TRUE(readFile(elsewhere) == before) << "written through the link";
        // A store that had opened the link's target would have put its journal beside it.
        EXPECT_FALSE(fs::exists(scratch / "elsewhere.db-journal"));
        fs::remove_all(folder);
    }
}

TEST_F(ProgressFile, ASetAsideFileTakesItsJournalAlongAndNeverTheNameOfAKeptOne)
{
    saveAll(folder, 1);
    // The trigger drops each insert without an error, so the table looks right but takes no new
    // row. That is reason enough to set the file aside at the start.
    execute(file, "CREATE TRIGGER no BEFORE INSERT ON progress BEGIN SELECT RAISE(IGNORE); END");
    const std::string content = readFile(file);
    // Not hot, so that SQLite leaves it alone; the file's past all the same.
    const std::string journal(512, '\0');
    writeFile(folder / "progress.db-journal", journal);
    // Neither can be told apart from a name that is free without following it.
    fs::create_symlink("progress-damaged-1.db", folder / "progress-damaged-1.db");
    fs::create_symlink("nowhere", folder / "progress-damaged-2.db");
    // The database name with number 3 is free, but a file set aside there would seem to own this
    // journal. With 1 and 2 taken by links, 4 is the first number free for both names.
    writeFile(folder / "progress-damaged-3.db-journal", "an earlier file's journal");
    {
        const SqliteStore store(folder);
        EXPECT_THAT(store.trouble(), HasSubstr("progress-damaged-4.db"));
    }
    EXPECT_EQ(fs::read_symlink(folder / "progress-damaged-1.db"), "progress-damaged-1.db");
    EXPECT_EQ(fs::read_symlink(folder / "progress-damaged-2.db"), "nowhere");
    EXPECT_FALSE(fs::exists(folder / "progress-damaged-3.db"));
    EXPECT_TRUE(readFile(folder / "progress-damaged-4.db") == content);
    EXPECT_TRUE(readFile(folder / "progress-damaged-4.db-journal") == journal);
    // Left behind, it would lie beside the next progress.db as if it belonged to that one.
    EXPECT_FALSE(fs::exists(folder / "progress.db-journal"));
}

} // namespace
} // namespace ombrevale::testing
