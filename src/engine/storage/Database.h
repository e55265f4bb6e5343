#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Quillmere {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), damaged(isDamage) {}

    /// The file itself is unsound, as opposed to a disk that is full or read-only.
    bool damaged;
};

/// An SQLite database in WAL mode. Every call throws `DatabaseError` on failure.
class Database {
public:
    /// The rows of one query. Only one use of the same SQL text may be open at a time.
    class Rows {
    public:
        explicit Rows(sqlite3_stmt* statement) : _statement(statement) {}
        Rows(Rows&& other) noexcept;
        ~Rows();

        /// Moves to the next row; false after the last.
        bool Next();
        std::int64_t Integer(int column) const;
        double Real(int column) const;
        std::string Text(int column) const;
        bool IsInteger(int column) const;
        bool IsReal(int column) const;

    private:
        friend class Database;
        void Bind(int position, std::int64_t value);
        void Bind(int position, int value) { Bind(position, std::int64_t{value}); }
        void Bind(int position, double value);
        void Bind(int position, std::string_view value);

        sqlite3_stmt* _statement;
    };

    /// Opens or creates a file (":memory:" for none) and runs `schema`, which may hold several statements.
    Database(const std::string& path, const char* schema);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Opens the file after checking it; a damaged one is moved aside, never overwritten, and a new one begun.
    static std::unique_ptr<Database> OpenOrReplace(const std::string& path, const char* schema);

    /// Opens a file on a disk that cannot be written, to read what it holds.
    static std::unique_ptr<Database> OpenReadOnly(const std::string& path);

    /// Values go in place of the "?"s. Each SQL text is prepared once.
    template <class... Values>
    Rows Query(std::string_view sql, const Values&... values) {
        Rows rows(Prepared(sql));
        [[maybe_unused]] int position = 0;
        (rows.Bind(++position, values), ...);
        return rows;
    }

    template <class... Values>
    void Execute(std::string_view sql, const Values&... values) {
        Query(sql, values...).Next();
    }

    /// Commits what `work` does, or nothing of it if it throws.
    void Transaction(const std::function<void()>& work);

private:
    Database(const std::string& name, int flags);

    void RunScript(const char* sql);
    sqlite3_stmt* Prepared(std::string_view sql);

    sqlite3* _connection = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
};

} // namespace Quillmere
