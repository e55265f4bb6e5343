/*
 * Keeps settings in memory and writes changes back to an SQLite file in batches. The constructor
 * loads the whole table; getters and setters then work on the map alone, and setters mark the keys
 * they change. `Save` merely asks for a write, and the next `Commit` performs it in one
 * transaction. When the file cannot be opened for writing, its values are read if possible, and
 * changes last only as long as the object.
 */
#include "engine/storage/Preferences.h"

#include <map>
#include <set>

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/storage/Database.h"

namespace Quillmere {

namespace {

// `value` has no declared type, so SQLite stores integers, reals and texts as they are given and
// `Load` can tell them apart. The `SELECT` fetches nothing, but fails if an existing table lacks
// these columns; that plain error counts as damage, and `OpenOrReplace` moves the file aside.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
    "SELECT key, value FROM preferences LIMIT 0";

} // namespace

struct Preferences::Store {
    std::string path;
    std::unique_ptr<Database> database; // null when nothing can be written
    std::map<std::string, Json, std::less<>> values;
    // Keys that differ from the file. One that is absent from `values` has been deleted and is to
    // be deleted there too.
    std::set<std::string, std::less<>> changed;
    bool saveAsked = false;
    bool warned = false;

    /// False, with the one warning, when the disk lets us down.
    template <class Work>
    bool OnDisk(Work work) {
        try {
            work();
            return true;
        } catch (const DatabaseError& error) {
            // `exchange` returns the old flag while setting it, so only the first failure is
            // logged. Exceptions other than `DatabaseError` pass through.
            Log::WarningIf(!std::exchange(warned, true), "Progress cannot be saved in {}: {}", path, error.what());
            return false;
        }
    }

    void Load(Database& from) {
        for (Database::Rows rows = from.Query("SELECT key, value FROM preferences"); rows.Next();) {
            values[rows.Text(0)] = rows.IsInteger(1) ? Json(rows.Integer(1))
                                   : rows.IsReal(1)  ? Json(rows.Real(1))
                                                     : Json(rows.Text(1));
        }
    }

    // A value of another kind counts as missing, so `GetInt` on a key that holds a real gives the
    // fallback. The static null keeps the returned reference valid when nothing is found.
    const Json& Get(std::string_view key, Json::Kind kind) const {
        static const Json kNothing;
        const auto found = values.find(key);
        return found != values.end() && found->second.GetKind() == kind ? found->second : kNothing;
    }

    void Set(std::string_view key, Json value) {
        // Setting the same value again marks nothing and costs no write. A change of kind, such as
        // from 1 to 1.0, does count as a change.
        if (Get(key, value.GetKind()) == value) return;
        values[std::string(key)] = std::move(value);
        changed.emplace(key);
    }

    // Needs an open database, which `Commit` checks. What is neither a text nor a real is stored
    // as an integer.
    void Write(const std::string& key) const {
        constexpr std::string_view kPut = "REPLACE INTO preferences (key, value) VALUES (?, ?)";
        const auto found = values.find(key);
        if (found == values.end()) return database->Execute("DELETE FROM preferences WHERE key = ?", key);
        const Json& value = found->second;
        if (value.IsText()) return database->Execute(kPut, key, value.AsText().value_or(""));
        if (value.GetKind() == Json::Kind::Real) return database->Execute(kPut, key, value.AsDouble().value_or(0));
        database->Execute(kPut, key, value.AsInt64().value_or(0));
    }
};

Preferences::Preferences(const std::string& path) : _store(std::make_unique<Store>()) {
    _store->path = path;
    const bool opened = _store->OnDisk([&] {
        auto database = Database::OpenOrReplace(path, kSchema);
        _store->Load(*database);
        // Handed over only after loading has worked, so a non-null `database` means that the file
        // could be both opened and read.
        _store->database = std::move(database);
    });
    // This connection closes as soon as the values are loaded. `database` stays null, which makes
    // `Commit` skip writing.
    if (!opened) _store->OnDisk([&] { _store->Load(*Database::OpenReadOnly(path)); });
}

Preferences::~Preferences() {
    // Without this request `Commit` would return at once and drop changes made since the last
    // save.
    Save();
    Guarded([this] { Commit(); });
}

bool Preferences::Has(std::string_view key) const {
    return _store->values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return _store->Get(key, Json::Kind::Integer).AsInt().value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return _store->Get(key, Json::Kind::Real).AsFloat().value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return _store->Get(key, Json::Kind::Text).AsText().value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    _store->Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    _store->Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    _store->Set(key, value);
}

void Preferences::Delete(std::string_view key) {
    // Deleting a key that does not exist marks nothing.
    if (_store->values.erase(std::string(key)) > 0) _store->changed.emplace(key);
}

void Preferences::Save() {
    // Cheap enough to call often: several requests before the next `Commit` lead to one
    // transaction.
    _store->saveAsked = true;
}

Json Preferences::All() const {
    return Json::Object({_store->values.begin(), _store->values.end()});
}

void Preferences::Commit() {
    // The request is taken back first, whatever the other conditions say. After a failed write
    // another `Save` is therefore needed before it is tried again.
    if (!std::exchange(_store->saveAsked, false) || _store->changed.empty() || !_store->database) return;
    // What fails stays marked, so that the next save still writes it together with whatever depends on it.
    _store->OnDisk([this] {
        _store->database->Transaction([this] {
            for (const std::string& key : _store->changed) _store->Write(key);
        });
        // Reached only once the transaction has committed; a throw skips it and keeps the marks.
        _store->changed.clear();
    });
}

Preferences& Prefs() {
    return Local<Preferences>();
}

} // namespace Quillmere
