#pragma once

#include <deque>
#include <memory>
#include <string>

#include "online/OnlineServices.h"
#include "online/client/Transport.h"

namespace Quillmere {

/// The game's side of the protocol, the same over either transport: it keeps the token, signs in when it must, checks
/// every answer and sends events in batches.
class OnlineClient final : public OnlineServices, public Owner {
public:
    /// The token is kept in `tokenPath`, which only the user can read.
    OnlineClient(std::unique_ptr<Transport> transport, std::string tokenPath);
    ~OnlineClient() override;

    State GetState() const override { return _state; }
    Task<> Initialize() override;
    bool IsSignedIn() const override { return !_playerId.empty(); }
    std::string PlayerId() const override { return _playerId; }
    Task<> SignInAnonymously() override;
    Task<> UpdatePlayerName(std::string name) override;
    Task<RemoteConfig> FetchConfig() override;
    Task<LeaderboardEntry> AddScore(std::string board, std::int64_t score) override;
    Task<std::vector<LeaderboardEntry>> GetTopScores(std::string board, int limit) override;
    Task<std::optional<LeaderboardEntry>> GetPlayerScore(std::string board) override;
    void GrantAnalyticsConsent() override { _hasConsent = true; }
    void RecordEvent(std::string name, Json params) override;
    bool IsWaitingOnNetwork() const override { return _transport->IsWaitingOnNetwork(); }

private:
    static constexpr double kCallSeconds = 6;

    Task<> SignIn();
    /// Gives up at a moment of real time, although the sign-in itself goes on.
    Task<> SignInBy(double deadline);
    /// Signs in first if need be, and once more if the back end no longer knows the token. Gives up after
    /// `limitSeconds` of real time, sign-in included.
    Task<Json> Call(ApiRequest request, double limitSeconds = kCallSeconds);
    Task<Json> CallBoard(std::string board, ApiRequest request);

    void Poll();
    /// Takes the oldest events off the queue, as many as one request may carry.
    std::vector<std::string> TakeBatch();
    Task<> SendEvents();

    std::unique_ptr<Transport> _transport;
    std::string _tokenPath;
    std::string _token;
    std::string _playerId;
    State _state = State::Uninitialized;
    Task<> _signingIn;

    bool _hasConsent = false;
    std::deque<std::string> _events; // as JSON texts
    Task<> _sendingEvents;
    double _nextBatchAt = 0;
};

} // namespace Quillmere
