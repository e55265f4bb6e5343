/*
 * Plays the online services from a script, so that a test decides what they answer, how late, and
 * whether they fail. `Install` shares one script between the test and each fake the options
 * create, so answers and call counts outlive a restart, while being initialized or signed in
 * belongs to one fake and starts over. Each request passes through `Answer`, which counts it,
 * waits, and then throws or returns.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scheduler.h"
#include "online/OnlineOptions.h"
#include "online/OnlineServices.h"

namespace Quillmere {

/// A back end that answers from a script, which the test keeps and may change at any time.
class FakeOnline : public OnlineServices {
public:
    struct Script {
        RemoteConfig config{"", Json::Object()};
        std::vector<LeaderboardEntry> top;
        std::optional<LeaderboardEntry> own;
        /// By the name of the call, such as "FetchConfig".
        std::map<std::string, OnlineError> failures;
        std::map<std::string, float> delaySeconds;

        /// What the game has done.
        std::map<std::string, int> calls;
        bool consentGranted = false;

        // Replaces an earlier failure of the same call. It holds for each later call too, until
        // the test erases the entry.
        void Fail(const std::string& call, const std::string& message,
                  OnlineError::Kind kind = OnlineError::Kind::Network) {
            failures.insert_or_assign(call, OnlineError(kind, message));
        }
    };

    /// Makes every start with these options use a fake, and gives its script.
    static std::shared_ptr<Script> Install(OnlineOptions& options) {
        auto script = std::make_shared<Script>();
        options.makeServices = [script] { return std::make_unique<FakeOnline>(script); };
        return script;
    }

    explicit FakeOnline(std::shared_ptr<Script> script) : _script(std::move(script)) {}

    State GetState() const override { return _state; }
    Task<> Initialize() override {
        // A scripted failure throws here, so the state stays `Uninitialized` and the game may try
        // again.
        co_await Answer("Initialize");
        _state = State::Initialized;
    }

    bool IsSignedIn() const override { return _signedIn; }
    std::string PlayerId() const override { return _signedIn ? "me" : ""; }
    Task<> SignInAnonymously() override {
        co_await Answer("SignInAnonymously");
        _signedIn = true;
    }
    Task<> UpdatePlayerName(std::string /*name*/) override { return Answer("UpdatePlayerName"); }

    Task<RemoteConfig> FetchConfig() override { return Answer("FetchConfig", _script->config); }

    // Echoes the score without entering it in `top` or `own`; a test that wants to see it there
    // sets them itself.
    Task<LeaderboardEntry> AddScore(std::string /*board*/, std::int64_t score) override {
        return Answer("AddScore", LeaderboardEntry{.playerId = PlayerId(), .score = score});
    }
    Task<std::vector<LeaderboardEntry>> GetTopScores(std::string /*board*/, int /*limit*/) override {
        return Answer("GetTopScores", _script->top);
    }
    Task<std::optional<LeaderboardEntry>> GetPlayerScore(std::string /*board*/) override {
        return Answer("GetPlayerScore", _script->own);
    }

    void GrantAnalyticsConsent() override { _script->consentGranted = true; }
    // Passes the event on whether or not consent was given.
    void RecordEvent(std::string name, Json params) override { onEventRecorded.Emit(name, params); }
    bool IsWaitingOnNetwork() const override { return false; }

private:
    Task<> Answer(std::string call) {
        ++_script->calls[call];
        // A call without an entry gets 0 from `operator[]`. Failures are looked up after the wait,
        // so one set in the meantime still counts.
        co_await Delay(_script->delaySeconds[call]);
        if (_script->failures.contains(call)) throw OnlineError(_script->failures.at(call));
    }

    // The result is copied when the call is made, so a change to the script during the delay shows
    // only in later calls.
    template <class T>
    Task<T> Answer(std::string call, T result) {
        co_await Answer(std::move(call));
        co_return result;
    }

    std::shared_ptr<Script> _script;
    State _state = State::Uninitialized;
    bool _signedIn = false;
};

} // namespace Quillmere
