#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Singleton.h"
#include "online/OnlineServices.h"

namespace Quillmere {

/// The client of the online leaderboard and the keeper of the player's name. A service's failure never reaches the
/// caller: the operation gives a neutral value, and `LastErrorReason` says why.
class LeaderboardManager : public Singleton<LeaderboardManager> {
public:
    enum class LeaderboardErrorReason { None, Network, ConfigNotFound, Unknown };

    static constexpr std::string_view PlayerNameKey = "player_name";

    std::string leaderboardId = "Quillmere_Beta";

    Task<> EnsureInitializedAsync();
    Task<> SubmitScoreAsync(std::int64_t score);
    Task<std::vector<LeaderboardEntry>> GetTopAsync(int limit);
    Task<std::optional<LeaderboardEntry>> GetMyEntryAsync();
    /// True when the online profile now has the name. A blank one is not sent.
    Task<bool> TryUpdatePlayerNameAsync(std::string playerName);

    /// Empty when none is stored.
    static std::string GetLocalPlayerName();
    static void SetLocalPlayerName(std::string_view name);

    /// Of the last read or write of the board that failed.
    const std::optional<std::string>& LastErrorMessage() const { return _lastErrorMessage; }
    LeaderboardErrorReason LastErrorReason() const { return _lastErrorReason; }
    /// How many have failed so far. A success leaves the last error as it is, so this tells whether a call added one.
    int FailureCount() const { return _failureCount; }

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { ClaimLastingInstance(); }
    void RememberError(const std::string& message);

    bool _initialized = false;
    int _failureCount = 0;
    std::optional<std::string> _lastErrorMessage;
    LeaderboardErrorReason _lastErrorReason = LeaderboardErrorReason::None;
};

} // namespace Quillmere
