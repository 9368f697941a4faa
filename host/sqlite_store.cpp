#include "host/sqlite_store.h"

#include "host/handle.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <tuple>

namespace ombrevale {
namespace {

namespace fs = std::filesystem;

using Database = Handle<sqlite3, sqlite3_close>;
using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

/// The file's content is at fault, or its shape is not the one that the game makes, not the way to it.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Another program holds a lock on the file for longer than we wait.
struct InUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Something at one of the file's names cannot be cleared away, or no new file can be made. It says why in the player's
/// words.
struct Blocked : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Long enough for another program's moment with the file, short enough not to be seen as a hang. It is waited once:
/// while the other program holds on, the game tries again without waiting.
constexpr int kLongestWaitMilliseconds = 500;

/// Far more than the game ever holds. A file that has more is not of the game's making.
constexpr int kMostValues = 10'000;
constexpr std::uintmax_t kLargestFile = 16 << 20;
/// What a connection may cost, in steps of SQLite's machine, far more than our statements cost on the largest file
/// that we read: a view or a trigger of somebody else's, or damage, could otherwise keep it busy for good.
constexpr int kStepsPerCheck = 1000;
constexpr int kMostChecks = 5000;

/// Names for set-aside files are tried up to this number.
constexpr int kMostKept = 1000;

constexpr std::string_view kCannotBeWritten = "the disk is full or the data\nfolder cannot be written.\n"
                                              "You can play on: your progress\nis saved as soon as that works again.";
constexpr std::string_view kGoesOn = "Your saved game could not\nbe written, so your progress\ngoes on in a new file.\n"
                                     "The old one is kept as\n{}";

int check(int result)
{
    switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return result;
    // Our statements are sound and our table has no constraint that they could break, so a plain error or a broken
    // constraint means a file that is not of our making: no table, a view in its place, a trigger or a check. One that
    // costs more than ours ever would is not ours either.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_INTERRUPT:
        throw Damaged(sqlite3_errstr(result));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw InUse(sqlite3_errstr(result));
    default:
        throw std::runtime_error(sqlite3_errstr(result));
    }
}

/// What has the name, without following a link; `none` if that cannot be told.
fs::file_type typeOf(const fs::path& file, std::error_code& error)
{
    return fs::symlink_status(file, error).type();
}

fs::file_type typeOf(const fs::path& file)
{
    std::error_code ignored;
    return typeOf(file, ignored);
}

/// A name that cannot be checked counts as taken.
bool isFree(const fs::path& name)
{
    return typeOf(name) == fs::file_type::not_found;
}

bool mayWrite(const fs::path& file)
{
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

/// The bytes of a plain file; nothing for anything else. A fifo is not waited on, and a link is not followed.
std::optional<std::string> contentOf(const fs::path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<std::string> content;
    if (struct stat status{}; fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                              static_cast<std::uintmax_t>(status.st_size) <= kLargestFile) {
        content.emplace(static_cast<std::size_t>(status.st_size) + 1, '\0');
        std::size_t length = 0;
        for (ssize_t got = 1; got > 0 && length < content->size(); length += static_cast<std::size_t>(got))
            got = std::max<ssize_t>(read(descriptor, content->data() + length, content->size() - length), 0);
        content->resize(length);
    }
    close(descriptor);
    return content;
}

fs::path withEnding(fs::path file, std::string_view ending)
{
    return file += ending;
}

/// Clears a name without following a link there. One that cannot be cleared is why the progress cannot be saved.
void clear(const fs::path& name, std::string_view cannotSave)
{
    if (std::error_code error; !fs::remove(name, error) && error)
        throw Blocked(
            error == std::errc::directory_not_empty || error == std::errc::is_a_directory
                ? fmt::format("{}:\n{}\nis in the way. You can play on:\nyour progress is saved\nonce it is gone.",
                              cannotSave, name.string())
                : fmt::format("{}, for\n{}", cannotSave, kCannotBeWritten));
}

/// SQLite would wait for ever on a fifo at the journal's name, and follow a link there. Only a plain file can be what
/// a save that was cut short leaves.
void clearOddJournal(const fs::path& file)
{
    const fs::path journal = withEnding(file, "-journal");
    if (const fs::file_type type = typeOf(journal);
        type != fs::file_type::regular && type != fs::file_type::not_found && type != fs::file_type::none)
        clear(journal, "Your progress cannot be saved");
}

/// The address that has SQLite read the file as it is, without a look at its journal.
std::string asItIs(const fs::path& file)
{
    std::string address = "file:";
    for (const char letter : file.string())
        if (std::isalnum(static_cast<unsigned char>(letter)) ||
            std::string_view("/._-").find(letter) != std::string_view::npos)
            address += letter;
        else
            address += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    return address + "?immutable=1";
}

enum class Journal {
    Cleared, ///< Anything but a plain file at its name is cleared away first.
    Unread,  ///< What has its name is not the file's; the file is read as it is.
};

/// A connection that gives up, as on a damaged file, once the file has made it work far longer than ours ever would.
class Connection {
public:
    Connection(const fs::path& file, int flags, int waitMilliseconds, Journal journal = Journal::Cleared)
    {
        if (std::error_code unknown; fs::file_size(file, unknown) > kLargestFile && !unknown)
            throw Damaged("the file is larger than the game's ever is");
        if (journal == Journal::Cleared)
            clearOddJournal(file);
        const std::string address = journal == Journal::Cleared ? file.string() : asItIs(file);
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(
            address.c_str(), &opened,
            flags | SQLITE_OPEN_NOFOLLOW | (journal == Journal::Cleared ? 0 : SQLITE_OPEN_URI), nullptr);
        database_.reset(opened);
        check(result);
        sqlite3_busy_timeout(opened, waitMilliseconds);
        sqlite3_progress_handler(opened, kStepsPerCheck, &Connection::hasWorkedTooLong, &checks_);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[nodiscard]] sqlite3* get() const { return database_.get(); }

private:
    static int hasWorkedTooLong(void* checks) { return ++*static_cast<int*>(checks) > kMostChecks; }

    int checks_ = 0;
    Database database_;
};

Statement prepare(const Connection& database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void execute(const Connection& database, const char* sql)
{
    check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

bool nextRow(const Statement& statement)
{
    return check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

std::string textOf(const Statement& row, int column)
{
    const unsigned char* text = sqlite3_column_text(row.get(), column);
    return {text, text + sqlite3_column_bytes(row.get(), column)};
}

void bind(const Statement& statement, int parameter, const std::string& text)
{
    check(sqlite3_bind_text64(statement.get(), parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void bind(const Statement& statement, int parameter, Store::Value value)
{
    const auto* whole = std::get_if<std::int64_t>(&value);
    check(whole ? sqlite3_bind_int64(statement.get(), parameter, *whole)
                : sqlite3_bind_double(statement.get(), parameter, std::get<double>(value)));
}

/// Our table and the index of its keys, and nothing else: a view or a trigger is somebody else's code.
void checkShape(const Connection& database)
{
    const Statement object = prepare(database, "SELECT type, name, tbl_name FROM sqlite_master");
    while (nextRow(object)) {
        const std::string type = textOf(object, 0);
        const std::string name = textOf(object, 1);
        if (textOf(object, 2) != "progress" ||
            !(type == "table" ? name == "progress" : type == "index" && name == "sqlite_autoindex_progress_1"))
            throw Damaged(fmt::format("it holds the {} {}", type, name));
    }
}

void checkIntegrity(const Connection& database)
{
    if (const Statement verdict = prepare(database, "PRAGMA integrity_check");
        !nextRow(verdict) || textOf(verdict, 0) != "ok")
        throw Damaged("the integrity check failed");
}

/// A file that SQLite opens only for reading, though we may write it and its folder, has a header of somebody else's.
bool refusesWrites(const Connection& database, const fs::path& file)
{
    return sqlite3_db_readonly(database.get(), "main") == 1 && mayWrite(file) && mayWrite(file.parent_path());
}

using Numbers = std::map<std::string, Store::Value, std::less<>>;

/// The values that are numbers. Others are not the game's, and are left alone.
Numbers numbersIn(const Connection& database)
{
    Numbers found;
    const Statement row = prepare(database, "SELECT key, value FROM progress");
    for (int rows = 0; nextRow(row); ++rows) {
        if (rows == kMostValues)
            throw Damaged("it holds more values than the game ever does");
        const int type = sqlite3_column_type(row.get(), 1);
        if (type == SQLITE_INTEGER)
            found[textOf(row, 0)] = std::int64_t{sqlite3_column_int64(row.get(), 1)};
        else if (type == SQLITE_FLOAT)
            found[textOf(row, 0)] = sqlite3_column_double(row.get(), 1);
    }
    return found;
}

/// SQLite keeps no NaN: it reads back as absent.
bool keeps(const Numbers& found, const std::string& key, Store::Value written)
{
    const auto kept = found.find(key);
    const auto* real = std::get_if<double>(&written);
    return kept != found.end() ? kept->second == written : real && std::isnan(*real);
}

/// Moves a file to a name that nothing has, and never over anything.
bool moveToFree(const fs::path& from, const fs::path& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot promise it: the name was free a moment ago.
    return errno == EINVAL && std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

SqliteStore::SqliteStore(fs::path folder) : folder_(fs::absolute(folder)), file_(folder_ / "progress.db")
{
    if (lock_.take(folder_) == FolderLock::Result::InUse)
        throw std::runtime_error(fmt::format("another copy of the game is already using {}", folder_.string()));
    try {
        open();
    } catch (const Damaged&) {
        values_.clear();
        setAsideAtStart("is damaged");
    } catch (const std::runtime_error&) {
        values_.clear();
        state_ = File::Unread;
        trouble_ = "Your saved game cannot be read.\nIt is left as it is,\nand this game will not be saved.";
    }
    if (state_ == File::Ours)
        saved_ = contentOf(file_);
}

void SqliteStore::open()
{
    std::error_code error;
    switch (typeOf(file_, error)) {
    case fs::file_type::regular:
        if (!takeUpUnfinished())
            load(file_);
        break;
    case fs::file_type::not_found:
        takeUpUnfinished();
        break;
    case fs::file_type::none:
        if (error != std::errc::permission_denied)
            throw fs::filesystem_error("the saved game cannot be reached", file_, error);
        state_ = File::Unread;
        trouble_ = fmt::format("Your data folder cannot be opened:\n{}\nYour saved game is left as it is,\n"
                               "and this game will not be saved.",
                               folder_.string());
        break;
    default:
        if (!takeUpUnfinished())
            setAsideAtStart("is not a file");
    }
}

void SqliteStore::write(std::string_view key, Value value)
{
    pending_ = pending_ || read(key) != value;
    MemoryStore::write(key, value);
}

bool SqliteStore::flush()
{
    explained_ = false;
    if (!pending_ && (state_ != File::Ours || isAsSaved()))
        return true;
    // Whatever has become of the file since, it is to hold all that the game holds.
    pending_ = true;
    if (state_ == File::Unread) {
        explained_ = true;
        return false;
    }
    if (lock_.take(folder_) != FolderLock::Result::Held)
        return false;
    try {
        saveHere();
    } catch (const InUse&) {
        explained_ = true;
        waitForOthers_ = false;
        if (!std::exchange(toldInUse_, true))
            news_ = "Another program is using your\nsaved game. You can play on:\n"
                    "your progress is saved\nonce it lets go.";
        return false;
    } catch (const Blocked& failure) {
        // Each cause is told once. One that is no more than a full disk is told as any other failure is.
        const std::string cause = failure.what();
        if (news_.empty() && cause != toldCause_ && !cause.ends_with(kCannotBeWritten))
            news_ = cause;
        explained_ = !news_.empty() || cause == toldCause_;
        if (explained_)
            toldCause_ = cause;
        return false;
    } catch (const std::runtime_error&) {
        return false;
    }
    pending_ = false;
    waitForOthers_ = true;
    saved_ = contentOf(file_);
    return true;
}

/// Anything that is not a plain file at the file's name, a link among them, is set aside, as at the start.
void SqliteStore::saveHere()
{
    std::error_code error;
    const fs::file_type type = typeOf(file_, error);
    if (type == fs::file_type::none)
        throw fs::filesystem_error("the saved game cannot be reached", file_, error);
    if (type == fs::file_type::not_found) {
        create();
    } else if (state_ == File::InTheWay || type != fs::file_type::regular) {
        replace();
    } else {
        try {
            save(file_, SQLITE_OPEN_READWRITE);
        } catch (const Damaged&) {
            // It has gone wrong since we read it. All that it held is in our hands.
            replace();
        }
    }
}

void SqliteStore::load(const fs::path& file)
{
    const auto read = [&](const Connection& database) {
        checkShape(database);
        checkIntegrity(database);
        values_ = numbersIn(database);
        // Its values are the player's all the same, and go into the new file.
        state_ = refusesWrites(database, file) ? File::InTheWay : File::Ours;
    };
    try {
        // For writing, where that is allowed: a transaction that was cut short has to be rolled back.
        read(Connection(file, SQLITE_OPEN_READWRITE, kLongestWaitMilliseconds));
    } catch (const Blocked&) {
        // Something that cannot be cleared away has the journal's name, and is set aside with the file by the first
        // save.
        read(Connection(file, SQLITE_OPEN_READONLY, kLongestWaitMilliseconds, Journal::Unread));
        state_ = File::InTheWay;
    }
}

/// A kill while a new file is made leaves it under its unfinished name. Once it is whole, it holds all that the game
/// held: it takes the file's name, and whatever still has that name is set aside for it. The player has not been told
/// of that one yet, whether it is set aside now or was just before the kill. Whether the new file was whole.
bool SqliteStore::takeUpUnfinished()
{
    const fs::path unfinished = withEnding(file_, "-new");
    if (typeOf(unfinished) != fs::file_type::regular)
        return false;
    try {
        load(unfinished);
    } catch (const std::runtime_error&) {
        // Cut short, or not ours: the first save clears it away.
        values_.clear();
        state_ = File::InTheWay;
        return false;
    }
    const bool inTheWay = !isFree(file_);
    // A new file is whole before what it replaces is set aside.
    const fs::path kept = inTheWay ? setAside() : lastKept(unfinished);
    const fs::path journal = withEnding(file_, "-journal");
    // The kept file's, if the kill came between its two moves.
    if (!kept.empty() && !isFree(journal))
        moveToFree(journal, withEnding(kept, "-journal"));
    bool named = false;
    if (state_ == File::Ours && isFree(file_) && isFree(journal)) {
        std::error_code error;
        fs::rename(unfinished, file_, error);
        named = !error;
    }
    if (named)
        lock_.syncFolder();
    else
        state_ = File::InTheWay; // What was read is saved anew by the first save.
    if (!kept.empty())
        trouble_ =
            named ? fmt::format(kGoesOn, kept.string())
                  : fmt::format("Your saved game could not\nbe written. The old one\nis kept as\n{}", kept.string());
    return true;
}

void SqliteStore::setAsideAtStart(std::string_view fault)
{
    if (const fs::path kept = setAside(); !kept.empty()) {
        state_ = File::InTheWay;
        trouble_ = fmt::format("Your saved game {},\nso a new game begins.\nThe old file is kept as\n{}", fault,
                               kept.string());
    } else {
        state_ = File::Unread;
        trouble_ = fmt::format("Your saved game {}.\nIt is left as it is,\nand this game will not be saved.", fault);
    }
}

/// Where the file is kept now, with its journal, or nothing if it could not be moved.
fs::path SqliteStore::setAside() const
{
    for (int number = 1; number <= kMostKept; ++number) {
        const fs::path kept = folder_ / fmt::format("progress-damaged-{}.db", number);
        if (!isFree(kept) || !isFree(withEnding(kept, "-journal")))
            continue;
        if (!moveToFree(file_, kept)) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        // The rest of its past: without it, it may read as damaged when it is not.
        if (const fs::path journal = withEnding(file_, "-journal"); !isFree(journal))
            moveToFree(journal, withEnding(kept, "-journal"));
        return kept;
    }
    return {};
}

/// The file that was set aside last, if that was after `unfinished` was last written.
fs::path SqliteStore::lastKept(const fs::path& unfinished) const
{
    struct stat made {};
    if (lstat(unfinished.c_str(), &made) != 0)
        return {};
    fs::path latest;
    timespec latestChange = made.st_mtim;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        struct stat status {};
        if (!name.starts_with("progress-damaged-") || !name.ends_with(".db") || lstat(entry.path().c_str(), &status))
            continue;
        // Setting aside is a rename, which marks the time.
        const timespec change = status.st_ctim;
        if (std::tie(change.tv_sec, change.tv_nsec) >= std::tie(latestChange.tv_sec, latestChange.tv_nsec)) {
            latest = entry.path();
            latestChange = change;
        }
    }
    return latest;
}

/// Whether the file is as the latest save left it. A journal beside it would be played into it at the next start.
bool SqliteStore::isAsSaved() const
{
    return saved_ && isFree(withEnding(file_, "-journal")) && contentOf(file_) == saved_;
}

/// Saves all that the game holds in a new file and moves whatever has the file's name aside for it. What is in the way
/// keeps its name until the new file is whole, so that a kill never costs the player a word of what became of it. They
/// hear that progress goes on in a new file only once it is there.
void SqliteStore::replace()
{
    state_ = File::InTheWay;
    try {
        makeUnfinished();
    } catch (const Blocked& failure) {
        throw Blocked(fmt::format("Your saved game could not\nbe written. {}", failure.what()));
    }
    const fs::path kept = setAside();
    if (kept.empty())
        throw std::runtime_error("the file in the way cannot be moved");
    name();
    news_ = fmt::format(kGoesOn, kept.string());
}

void SqliteStore::create()
{
    // A journal that has lost its database would be played into ours.
    clear(withEnding(file_, "-journal"), "No new file can be made");
    makeUnfinished();
    name();
}

/// The file gets its name only when it is whole, so that a kill never leaves one that looks damaged.
void SqliteStore::makeUnfinished() const
{
    const fs::path unfinished = withEnding(file_, "-new");
    try {
        for (const fs::path& stale : {unfinished, withEnding(unfinished, "-journal")})
            clear(stale, "No new file can be made");
        save(unfinished, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    } catch (const InUse&) {
        throw;
    } catch (const Blocked&) {
        throw;
    } catch (const std::runtime_error&) {
        throw Blocked(fmt::format("No new file can be made, for\n{}", kCannotBeWritten));
    }
}

void SqliteStore::name()
{
    if (std::error_code error; fs::rename(withEnding(file_, "-new"), file_, error), error)
        throw Blocked(fmt::format("No new file can be made, for\n{}", kCannotBeWritten));
    state_ = File::Ours;
    lock_.syncFolder();
}

/// There are a few dozen values, so all are written, and the file is checked and read back before they are committed:
/// one that has been damaged since, or that does not keep what it is given, would lose them. A connection of its own
/// meets the file as it is now, whatever went wrong before, and closing it rolls back what a failure left open.
void SqliteStore::save(const fs::path& file, int openFlags) const
{
    const Connection database(file, openFlags, waitForOthers_ ? kLongestWaitMilliseconds : 0);
    // SQLite reads the header, which may forbid writing, only with the first statement.
    checkShape(database);
    if (refusesWrites(database, file))
        throw Damaged("it opens only for reading");
    execute(database, "PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE;"
                      "CREATE TABLE IF NOT EXISTS progress(key TEXT PRIMARY KEY, value)");
    // Once more, now that nobody else can change it.
    checkShape(database);
    const Statement insert = prepare(database, "INSERT OR REPLACE INTO progress VALUES(?, ?)");
    for (const auto& [key, value] : values_) {
        bind(insert, 1, key);
        bind(insert, 2, value);
        check(sqlite3_step(insert.get()));
        check(sqlite3_reset(insert.get()));
    }
    checkIntegrity(database);
    const Numbers found = numbersIn(database);
    for (const auto& [key, value] : values_)
        if (!keeps(found, key, value))
            throw Damaged(fmt::format("\"{}\" does not read back as it was written", key));
    execute(database, "COMMIT");
}

} // namespace ombrevale
