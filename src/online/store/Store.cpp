/*
 * Keeps players, scores and events in an SQLite database, and each board's order in memory as
 * well. The scores table is the authority: AddScore writes it first and changes the Ranking only
 * after the commit, while RankingOf rebuilds the rankings from it once another connection has
 * written. StandingOf takes the score from the table and the rank from memory; Top reads both from
 * the table's order.
 */
#include "online/store/Store.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/Numbers.h"
#include "online/store/Secrets.h"

namespace Quillmere {

namespace {

// Gives a player without a name of their own one made from the id: player 1 is "Agent1001". It is
// worked out at each reading and not stored, so the column stays null until a rename.
Store::Player Named(std::int64_t id, std::string name) {
    constexpr int kFirstBadgeNumber = 1000;
    return {id, name.empty() ? fmt::format("Agent{}", SaturatingAdd(id, kFirstBadgeNumber)) : std::move(name)};
}

/// The first column of the first row; 0 for none, or for null.
template <class... Values>
std::int64_t QueryInteger(Database& database, std::string_view sql, const Values&... values) {
    Database::Rows rows = database.Query(sql, values...);
    return rows.Next() ? rows.Integer(0) : 0;
}

} // namespace

const char* const Store::kSchema = R"(
    CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, tokenHash TEXT NOT NULL UNIQUE, name TEXT);
    CREATE TABLE IF NOT EXISTS scores (
        board TEXT, player INTEGER, score INTEGER NOT NULL, arrival INTEGER NOT NULL,
        PRIMARY KEY (board, player)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS scoresInOrder ON scores (board, score DESC, arrival);
    CREATE TABLE IF NOT EXISTS events (
        id INTEGER PRIMARY KEY, at INTEGER NOT NULL DEFAULT (unixepoch()), player INTEGER NOT NULL,
        name TEXT NOT NULL, params TEXT NOT NULL);
)";

Store::Store(std::unique_ptr<Database> database, int eventsKept)
    : _database(std::move(database)), _eventsKept(eventsKept) {}

Store::Player Store::AddPlayer(std::string_view token) {
    _database->Execute("INSERT INTO players (tokenHash) VALUES (?)", HashOf(token));
    // The id is that of the last insert on this connection, so no other insert may come between
    // the two statements.
    return Named(QueryInteger(*_database, "SELECT last_insert_rowid()"), {});
}

std::optional<Store::Player> Store::FindPlayer(std::string_view token) {
    Database::Rows rows = _database->Query("SELECT id, name FROM players WHERE tokenHash = ?", HashOf(token));
    return rows.Next() ? std::optional(Named(rows.Integer(0), rows.Text(1))) : std::nullopt;
}

void Store::Rename(const Player& player, std::string_view name) {
    _database->Execute("UPDATE players SET name = ? WHERE id = ?", name, player.id);
}

// The lambda leaves `after` empty when the new score is no better, and then the ranking stays as
// it is. An equal score changes nothing either, so the player keeps the earlier arrival.
void Store::AddScore(const std::string& board, const Player& player, std::int64_t score) {
    Ranking* ranking = nullptr;
    std::optional<Ranking::Place> before;
    std::optional<Ranking::Place> after;
    _database->Transaction([&] {
        // Fetched before the write, so that a ranking built here does not yet contain the new
        // score; otherwise the Insert below would add it twice.
        ranking = &RankingOf(board);
        before = PlaceOf(board, player);
        if (before && before->score >= score) return;
        // The arrival puts a newcomer behind those with the same score: after arrivals 0 and 1 on
        // 500 points comes 2. Without such a row max() is null, which QueryInteger turns into 0.
        after = {score, QueryInteger(*_database, "SELECT max(arrival) + 1 FROM scores WHERE board = ? AND score = ?",
                                     board, score)};
        // The key is board and player, so this replaces the player's former row. The values follow
        // the order of the table's columns.
        _database->Execute("REPLACE INTO scores VALUES (?, ?, ?, ?)", board, player.id, score, after->arrival);
    });
    if (!after) return;
    // Past the commit: a transaction that throws does not get here, so memory cannot run ahead of
    // the table. The old place must go, or the player would count twice in the ranks of others.
    if (before) ranking->Erase(*before);
    ranking->Insert(*after);
}

std::optional<Store::Standing> Store::StandingOf(const std::string& board, const Player& player) {
    const auto place = PlaceOf(board, player);
    if (!place) return std::nullopt;
    return Standing{player, RankingOf(board).RankOf(*place), place->score};
}

std::vector<Store::Standing> Store::Top(const std::string& board, int limit) {
    // SQLite keeps the order of tables in a CROSS JOIN, so it goes through the scores, whose index
    // already has the wanted order, and looks up a player for each row. It can stop at the limit
    // without sorting the board.
    Database::Rows rows = _database->Query(
        "SELECT id, name, score FROM scores CROSS JOIN players ON id = player "
        "WHERE board = ? ORDER BY score DESC, arrival LIMIT ?",
        board, limit);
    // The number of entries so far is the rank of the next one, so the best has rank 0, as in
    // Ranking.
    std::vector<Standing> top;
    while (rows.Next()) top.push_back({Named(rows.Integer(0), rows.Text(1)), Count(top), rows.Integer(2)});
    return top;
}

void Store::AddEvents(const Player& player, const std::vector<Event>& events) {
    _database->Transaction([&] {
        for (const Event& event : events) {
            _database->Execute("INSERT INTO events (player, name, params) VALUES (?, ?, ?)", player.id, event.name,
                               event.params);
        }
        // With a newest id of 1200 and 1000 events to keep, ids up to 200 go. This shares the
        // transaction with the inserts, so both take effect or neither does.
        _database->Execute("DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?", _eventsKept);
    });
}

std::optional<Ranking::Place> Store::PlaceOf(const std::string& board, const Player& player) {
    Database::Rows rows =
        _database->Query("SELECT score, arrival FROM scores WHERE board = ? AND player = ?", board, player.id);
    return rows.Next() ? std::optional(Ranking::Place{rows.Integer(0), rows.Integer(1)}) : std::nullopt;
}

Ranking& Store::RankingOf(const std::string& board) {
    // The version changes when another process has written to the file.
    const std::int64_t version = QueryInteger(*_database, "PRAGMA data_version");
    // One version covers all boards, so a change from outside drops every ranking, and each is
    // read again when next needed. Writes through this connection leave the version alone;
    // AddScore brings the ranking up to date itself.
    if (std::exchange(_rankedVersion, version) != version) _rankings.clear();
    if (const auto known = _rankings.find(board); known != _rankings.end()) return known->second;

    Ranking ranking;
    // The rows come in the order that Place's comparison defines, so each Insert lands at the end
    // of the last block.
    Database::Rows rows =
        _database->Query("SELECT score, arrival FROM scores WHERE board = ? ORDER BY score DESC, arrival", board);
    while (rows.Next()) ranking.Insert({rows.Integer(0), rows.Integer(1)});
    return _rankings[board] = std::move(ranking);
}

} // namespace Quillmere
