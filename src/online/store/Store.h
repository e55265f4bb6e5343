#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Database.h"
#include "online/store/Ranking.h"

namespace Quillmere {

/// Players, scores and events, for the embedded back end and the server alike. A change is committed when its call
/// returns; a failure throws `DatabaseError` and changes nothing.
class Store {
public:
    static const char* const kSchema;

    struct Player {
        std::int64_t id = 0;
        std::string name;
    };
    struct Standing {
        Player player;
        int rank = 0;
        std::int64_t score = 0;
    };
    struct Event {
        std::string name;
        std::string params;
    };

    Store(std::unique_ptr<Database> database, int eventsKept);

    /// Only the token's hash is kept. The player gets a generated name.
    Player AddPlayer(std::string_view token);
    std::optional<Player> FindPlayer(std::string_view token);
    void Rename(const Player& player, std::string_view name);

    /// Keeps the player's best.
    void AddScore(const std::string& board, const Player& player, std::int64_t score);
    std::optional<Standing> StandingOf(const std::string& board, const Player& player);
    std::vector<Standing> Top(const std::string& board, int limit);
    /// Reads a board's order now, rather than when it is first needed.
    void Prepare(const std::string& board) { RankingOf(board); }

    /// Drops the oldest events beyond the number to keep.
    void AddEvents(const Player& player, const std::vector<Event>& events);

private:
    std::optional<Ranking::Place> PlaceOf(const std::string& board, const Player& player);
    Ranking& RankingOf(const std::string& board);

    std::unique_ptr<Database> _database;
    int _eventsKept;
    std::map<std::string, Ranking> _rankings;
    std::int64_t _rankedVersion = 0;
};

} // namespace Quillmere
