#include "host/sqlite_store.h"

#include "host/handle.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>
#include <map>
#include <stdexcept>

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

/// Long enough for another program's moment with the file, short enough not to be seen as a hang.
constexpr int kLongestWaitMilliseconds = 500;

int check(int result)
{
    switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return result;
    // Our statements are sound and our table has no constraint that they could break, so a plain error or a broken
    // constraint means a file that is not of our making: no table, a view in its place, a trigger or a check.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
        throw Damaged(sqlite3_errstr(result));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw InUse(sqlite3_errstr(result));
    default:
        throw std::runtime_error(sqlite3_errstr(result));
    }
}

Database open(const fs::path& file, int flags)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    Database database(opened);
    check(result);
    sqlite3_busy_timeout(database.get(), kLongestWaitMilliseconds);
    return database;
}

Statement prepare(const Database& database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void execute(const Database& database, const char* sql)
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

void bind(const Statement& statement, int parameter, Store::Value value)
{
    const auto* whole = std::get_if<std::int64_t>(&value);
    check(whole ? sqlite3_bind_int64(statement.get(), parameter, *whole)
                : sqlite3_bind_double(statement.get(), parameter, std::get<double>(value)));
}

void checkIntegrity(const Database& database)
{
    if (const Statement verdict = prepare(database, "PRAGMA integrity_check");
        !nextRow(verdict) || textOf(verdict, 0) != "ok")
        throw Damaged("the integrity check failed");
}

using Numbers = std::map<std::string, Store::Value, std::less<>>;

/// The values that are numbers. Others are not the game's, and are left alone.
Numbers numbersIn(const Database& database)
{
    Numbers found;
    const Statement row = prepare(database, "SELECT key, value FROM progress");
    while (nextRow(row)) {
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

fs::path withEnding(fs::path file, std::string_view ending)
{
    return file += ending;
}

} // namespace

SqliteStore::SqliteStore(fs::path folder) : folder_(fs::absolute(folder)), file_(folder_ / "progress.db")
{
    if (lock_.take(folder_) == FolderLock::Result::InUse)
        throw std::runtime_error(fmt::format("another copy of the game is already using {}", folder_.string()));
    try {
        if (const fs::file_type type = fs::status(file_).type(); type == fs::file_type::regular)
            load();
        else if (type != fs::file_type::not_found)
            setAsideAtStart("is not a file");
    } catch (const Damaged&) {
        setAsideAtStart("is damaged");
    } catch (const std::runtime_error&) {
        state_ = File::Unread;
        trouble_ = "Your saved game cannot be read.\nIt is left as it is,\nand this game will not be saved.";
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
    if (!pending_)
        return true;
    if (lock_.take(folder_) != FolderLock::Result::Held)
        return false;
    try {
        if (!fs::exists(file_)) {
            create();
        } else if (state_ == File::Unread) {
            explained_ = true;
            return false;
        } else if (state_ == File::InTheWay) {
            replace();
        } else {
            try {
                save(file_, SQLITE_OPEN_READWRITE);
            } catch (const Damaged&) {
                // It has gone wrong since we read it. All that it held is in our hands.
                state_ = File::InTheWay;
                replace();
            }
        }
    } catch (const InUse&) {
        explained_ = true;
        if (!std::exchange(toldInUse_, true))
            news_ = "Another program is using your\nsaved game. You can play on:\n"
                    "your progress is saved\nonce it lets go.";
        return false;
    } catch (const std::runtime_error&) {
        return false;
    }
    pending_ = false;
    return true;
}

void SqliteStore::load()
{
    // For writing, where that is allowed: a transaction that was cut short has to be rolled back.
    const Database database = open(file_, SQLITE_OPEN_READWRITE);
    checkIntegrity(database);
    values_ = numbersIn(database);
    state_ = File::Ours;
}

void SqliteStore::setAsideAtStart(std::string_view fault)
{
    if (const fs::path kept = setAside(); !kept.empty()) {
        trouble_ = fmt::format("Your saved game {},\nso a new game begins.\nThe old file is kept as\n{}", fault,
                               kept.string());
    } else {
        state_ = File::Unread;
        trouble_ = fmt::format("Your saved game {}.\nIt is left as it is,\nand this game will not be saved.", fault);
    }
}

/// Where the file is kept now, or nothing if it could not be moved.
fs::path SqliteStore::setAside() const
{
    std::error_code error;
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(kept, error); ++number)
        kept = folder_ / fmt::format("progress-damaged-{}.db", number);
    fs::rename(file_, kept, error);
    return error ? fs::path() : kept;
}

/// Moves whatever has the file's name aside, and saves all that the game holds in a new file.
void SqliteStore::replace()
{
    const fs::path kept = setAside();
    if (kept.empty())
        throw std::runtime_error("the file in the way cannot be moved");
    news_ = fmt::format("Your saved game could not\nbe written, so your progress\ngoes on in a new file.\n"
                        "The old one is kept as\n{}",
                        kept.string());
    create();
}

/// The file gets its name only when it is whole, so that a kill never leaves one that looks damaged.
void SqliteStore::create()
{
    const fs::path unfinished = withEnding(file_, "-new");
    // A journal that has lost its database would be played into ours.
    for (const fs::path& stale : {unfinished, withEnding(unfinished, "-journal"), withEnding(file_, "-journal")})
        fs::remove(stale);
    save(unfinished, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    fs::rename(unfinished, file_);
    state_ = File::Ours;
    lock_.syncFolder();
}

/// There are a few dozen values, so all are written, and the file is checked and read back before they are committed:
/// one that has been damaged since, or that does not keep what it is given, would lose them. A connection of its own
/// meets the file as it is now, whatever went wrong before, and closing it rolls back what a failure left open.
void SqliteStore::save(const fs::path& file, int openFlags) const
{
    const Database database = open(file, openFlags);
    execute(database, "PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE;"
                      "CREATE TABLE IF NOT EXISTS progress(key TEXT PRIMARY KEY, value)");
    const Statement insert = prepare(database, "INSERT OR REPLACE INTO progress VALUES(?, ?)");
    for (const auto& [key, value] : values_) {
        check(sqlite3_bind_text(insert.get(), 1, key.c_str(), -1, nullptr));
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
