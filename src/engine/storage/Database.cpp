/*
 * Wraps an SQLite connection and turns its status codes into `DatabaseError`. `Query` takes a
 * statement from the cache in `Prepared`, binds the values and hands it out as `Rows`, which
 * resets it at the end so that the same text can run again. The `Database` owns the statements, so
 * no `Rows` may outlive it. The `damaged` flag set in `Check` decides whether `OpenOrReplace`
 * moves a file aside or leaves it and passes the error on.
 */
#include "engine/storage/Database.h"

#include <cstdio>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace Quillmere {

namespace {

// How long a call waits for another connection's lock before it fails as busy.
constexpr int kBusyTimeoutMs = 1000;

void Check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // A plain error from our own fixed SQL means that the file holds somebody else's tables.
    throw DatabaseError(sqlite3_errstr(status),
                        status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR);
}

// The constructor has already run the schema, so a file with unsuitable tables fails before the
// check. A sound file yields the single row "ok". `verdict` is declared after `database`, so on a
// throw its statement is reset before the connection closes.
std::unique_ptr<Database> OpenChecked(const std::string& path, const char* schema) {
    auto database = std::make_unique<Database>(path, schema);
    Database::Rows verdict = database->Query("PRAGMA quick_check(1)");
    if (!verdict.Next() || verdict.Text(0) != "ok") throw DatabaseError("the integrity check failed", true);
    return database;
}

} // namespace

// The source is left with null, and resetting a null statement does nothing, so only the new owner
// resets it.
Database::Rows::Rows(Rows&& other) noexcept : _statement(std::exchange(other._statement, nullptr)) {}

Database::Rows::~Rows() {
    // Ends the read that an unfinished query holds open and makes the statement ready to be bound
    // again. It is not finalized, since it stays in the cache.
    sqlite3_reset(_statement);
}

bool Database::Rows::Next() {
    const int status = sqlite3_step(_statement);
    Check(status);
    return status == SQLITE_ROW;
}

std::int64_t Database::Rows::Integer(int column) const {
    return sqlite3_column_int64(_statement, column);
}

double Database::Rows::Real(int column) const {
    return sqlite3_column_double(_statement, column);
}

std::string Database::Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // The length is asked for after the text, because fetching the text may convert the value and
    // change its size. Using that length keeps zero bytes inside the text; NULL becomes an empty
    // string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
}

bool Database::Rows::IsInteger(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_INTEGER;
}

bool Database::Rows::IsReal(int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_FLOAT;
}

void Database::Rows::Bind(int position, std::int64_t value) {
    Check(sqlite3_bind_int64(_statement, position, value));
}

void Database::Rows::Bind(int position, double value) {
    Check(sqlite3_bind_double(_statement, position, value));
}

void Database::Rows::Bind(int position, std::string_view value) {
    const char* text = value.empty() ? "" : value.data(); // a null pointer would be stored as NULL
    // `SQLITE_TRANSIENT` makes SQLite copy the text, so the caller's string may be gone by the
    // time the rows are read.
    Check(sqlite3_bind_text64(_statement, position, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Database::Database(const std::string& name, int flags) {
    const int status = sqlite3_open_v2(name.c_str(), &_connection, flags, nullptr);
    // SQLite usually gives out a handle even when opening fails. It is closed here because the
    // destructor does not run when this constructor throws.
    if (status != SQLITE_OK) sqlite3_close(_connection);
    Check(status);
    sqlite3_busy_timeout(_connection, kBusyTimeoutMs);
}

Database::Database(const std::string& path, const char* schema)
    : Database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    // SQLite reads the file only when it needs to, so a file that is no database is noticed in
    // these scripts and not on opening. The delegated constructor has finished by now, so a throw
    // from here on does run the destructor and close the connection.
    RunScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    RunScript(schema);
}

Database::~Database() {
    // Statements go first: `sqlite3_close` refuses to close a connection that still has some.
    for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    sqlite3_close(_connection);
}

std::unique_ptr<Database> Database::OpenOrReplace(const std::string& path, const char* schema) {
    try {
        return OpenChecked(path, schema);
    } catch (const DatabaseError& error) {
        // A full disk or a lock says nothing against the contents, so the file stays where it is
        // and the caller gets the error.
        if (!error.damaged) throw;
        std::string aside = path + ".damaged";
        // Earlier casualties are kept: the names tried are ".damaged", then ".damaged2",
        // ".damaged3" and so on.
        for (int copy = 2; FileExists(aside); ++copy) aside = fmt::format("{}.damaged{}", path, copy);
        if (std::rename(path.c_str(), aside.c_str()) != 0) throw;
        // The log and its index belong to the old file, and a new database of the same name must
        // not find them. Either may be absent, so the results are ignored.
        for (const char* suffix : {"-wal", "-shm"}) std::rename((path + suffix).c_str(), (aside + suffix).c_str());
        Log::Warning("{} is damaged ({}); it was moved to {}", path, error.what(), aside);
    }
    // Outside the `try`, so a second failure reaches the caller and nothing more is moved.
    return OpenChecked(path, schema);
}

std::unique_ptr<Database> Database::OpenReadOnly(const std::string& path) {
    try {
        // Alone with the file, SQLite needs no room on the disk to read the log that a killed run has left.
        std::unique_ptr<Database> database(new Database(path, SQLITE_OPEN_READWRITE));
        // Set before the first read, exclusive locking lets SQLite keep the log's index in memory
        // instead of in a "-shm" file. Asking for the schema version forces that read, so a
        // failure shows up here, where the fallback can still take over.
        database->RunScript("PRAGMA locking_mode = EXCLUSIVE; PRAGMA schema_version");
        return database;
    } catch (const DatabaseError& error) {
        Log::Info("{} is read without its log: {}", path, error.what());
    }
    // "%" has to be replaced first: "a?b" becomes "a%3fb", and a later pass for "%" would spoil
    // that into "a%253fb". With `immutable=1` SQLite takes no locks and ignores the log, so
    // changes that are only in the log are not seen.
    const std::string escaped = ReplaceAll(ReplaceAll(ReplaceAll(path, "%", "%25"), "?", "%3f"), "#", "%23");
    return std::unique_ptr<Database>(
        new Database("file:" + escaped + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so that waiting for another writer happens before `work` and
    // not halfway through it. It stands outside the `try`: a nested call fails here without
    // rolling back the outer transaction.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // Calls SQLite directly and ignores the status, so that a failed rollback, for instance
        // when SQLite has already rolled back by itself, cannot replace the exception being passed
        // on.
        sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(_connection, sql, nullptr, nullptr, nullptr));
}

// The text is the key, so values belong in "?"s: building them into the SQL would add a statement
// for each value. A text that fails to compile throws before anything is stored.
sqlite3_stmt* Database::Prepared(std::string_view sql) {
    if (const auto found = _statements.find(sql); found != _statements.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    return _statements[std::string(sql)] = statement;
}

} // namespace Quillmere
