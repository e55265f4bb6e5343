#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

namespace Quillmere {

/// How an online call fails. The message says "network" or "timed out" when the server could not be reached, and
/// "Leaderboard config could not be found" for an unknown board.
class OnlineError : public std::runtime_error {
public:
    enum class Kind { Network, Authentication, NotFound, Refused, BadAnswer };

    OnlineError(Kind errorKind, const std::string& message) : std::runtime_error(message), kind(errorKind) {}

    /// A class name for reports, such as "NetworkError".
    std::string ClassName() const;

    Kind kind;
};

struct LeaderboardEntry {
    std::string playerId;
    /// Chosen by that player: untrusted.
    std::string playerName;
    /// 0 for the first place.
    int rank = 0;
    std::int64_t score = 0;
};

struct RemoteConfig {
    /// Changes when the values do.
    std::string hash;
    /// A JSON object.
    Json values;
};

/// Sign-in, remote configuration, leaderboard and analytics. No call blocks, and every task ends on a later frame, with
/// its result or an `OnlineError`. A call made while signed out signs in first.
class OnlineServices {
public:
    enum class State { Uninitialized, Initializing, Initialized };

    virtual ~OnlineServices() = default;

    virtual State GetState() const = 0;
    virtual Task<> Initialize() = 0;

    virtual bool IsSignedIn() const = 0;
    /// Empty while signed out.
    virtual std::string PlayerId() const = 0;
    virtual Task<> SignInAnonymously() = 0;
    virtual Task<> UpdatePlayerName(std::string name) = 0;

    virtual Task<RemoteConfig> FetchConfig() = 0;

    /// Gives the player's entry, which holds their best score.
    virtual Task<LeaderboardEntry> AddScore(std::string board, std::int64_t score) = 0;
    virtual Task<std::vector<LeaderboardEntry>> GetTopScores(std::string board, int limit) = 0;
    /// Having no entry is an empty answer, not a failure.
    virtual Task<std::optional<LeaderboardEntry>> GetPlayerScore(std::string board) = 0;

    /// Events are queued from the start, but none is stored or sent before consent is given.
    virtual void GrantAnalyticsConsent() = 0;
    virtual void RecordEvent(std::string name, Json params) = 0;
    /// Raised for every event as it is recorded.
    Signal<const std::string&, const Json&> onEventRecorded;

    /// A request to a server is under way.
    virtual bool IsWaitingOnNetwork() const = 0;
};

/// The run's back end.
OnlineServices& Online();

} // namespace Quillmere
