/*
 * Turns a lasting jam into a lost-reputation penalty by way of a countdown coroutine. OnUpdate
 * starts the countdown after the patience time, while a blocked spawn starts it without that wait.
 * A successful spawn, a freed lane, a match's start or end or a scene load calls it off through
 * CancelCounter. A countdown that runs out with a penalty set applies it and then starts a
 * cooldown. `_counterRunning` and `_cooldown` are the shared guards: both entry points check them
 * in TryStartCounter, so two countdowns cannot overlap.
 */
#include "game/play/traffic/CongestionManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/analytics/AnalyticsEvents.h"
#include "game/foundation/localization/UiText.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/play/MatchState.h"
#include "game/play/TutorialHooks.h"
#include "game/play/feedback/GameFeedbackManager.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/lanes/LaneManager.h"
#include "game/play/traffic/lights/TrafficLightManager.h"

namespace Quillmere {

namespace {

namespace Events = Analytics::AnalyticsEvents::Congestion;

/// A lane with more vehicles than this on their way is blocked.
constexpr int kMostVehiclesInFreeLane = 3;
/// How long a jam must last before its countdown starts.
constexpr float kPatienceSeconds = 1;
// Must divide a second evenly: the tick event in CountDown fires only when the remaining time
// lands exactly on a full second.
constexpr int kTickMs = 100;
constexpr int kMsPerSecond = 1000;
/// More points than any match has to lose.
constexpr int kHeaviestPenalty = 1000;

// The cast comes before the division, so 9900 ms gives 9.9 and not 9.
float ToSeconds(int milliseconds) {
    return static_cast<float>(milliseconds) / kMsPerSecond;
}

} // namespace

// Out-of-range values are raised, not refused. The countdown lasts at least a second, while zero
// stays valid for the other two: no cooldown, or a jam that costs nothing.
void CongestionManager::ApplyConfig(bool enabled, int counterSeconds, int cooldownSeconds, int penalty) {
    _enabledFlag = enabled;
    _counterSeconds = std::max(1, counterSeconds);
    _cooldownSeconds = std::max(0, cooldownSeconds);
    _penalty = std::max(0, penalty);
}

void CongestionManager::NotifySpawnSucceeded() {
    // The patience time starts over too. With the old time stamp kept, OnUpdate could start a new
    // countdown in the next frame if the road is still full.
    _allBlockedSince = -1;
    CancelCounter("spawn_succeeded");
}

void CongestionManager::NotifySpawnBlocked() {
    if (IsEnabled()) TryStartCounter();
}

// True needs at least one lane that is not red, and no such lane with room. A red lane, one with 4
// vehicles and one that is unsafe for a spawn give true; three red lanes give false; one safe
// green lane with 3 vehicles gives false. Without a road or lanes it is true, which is why
// OnUpdate rules that case out first.
bool CongestionManager::AllLanesBlockedOrUnsafe() {
    const auto road = Find<LaneManager>();
    if (!road || road->lanes.empty()) return true;
    bool anyOpen = false;
    for (const LaneManager::LaneData& lane : road->lanes) {
        if (TrafficLightManager::StateOf(lane.laneIndex) == TrafficLightManager::TLState::Red) continue;
        if (LaneManager::CountVehiclesInLane(lane) <= kMostVehiclesInFreeLane && LaneManager::IsLaneSafeForSpawn(lane))
            return false;
        anyOpen = true;
    }
    return anyOpen;
}

void CongestionManager::OnCreate() {
    if (!ClaimLastingInstance()) return;
    const auto modes = Game::GameModeManager::Ensure();
    modes->OnMatchBegan.Connect(*this, [this] { Reset(); });
    modes->OnMatchEnded.Connect(*this, [this] { Reset(); });
    Scenes().onLoaded.Connect(*this, [this](const std::string& /*scene*/) { Reset(); });
}

void CongestionManager::OnUpdate() {
    const auto road = Find<LaneManager>();
    // The time stamp is left alone during a countdown and its cooldown, so a jam already timed
    // here that outlasts both starts the next countdown without a new wait.
    if (!IsEnabled() || _counterRunning || _cooldown.IsRunning() || !road || road->lanes.empty()) return;
    if (!AllLanesBlockedOrUnsafe()) {
        _allBlockedSince = -1;
        return;
    }
    if (_allBlockedSince < 0) _allBlockedSince = Clock().Now();
    if (Clock().Now() - _allBlockedSince >= kPatienceSeconds) TryStartCounter();
}

void CongestionManager::TryStartCounter() {
    if (_counterRunning || _cooldown.IsRunning()) return;
    _counterRunning = true;
    Analytics::Track(Events::CounterStart, {{"duration_s", CounterSeconds()}});
    if (TutorialHooks& tutorial = TutorialHooks::Current(); tutorial.IsRunning())
        Guarded([&] { tutorial.NotifyJamStarted(); });
    _counter = Run(CountDown());
}

Routine CongestionManager::CountDown() {
    // With 10 s this is 10000 ms and the banner waits min(1, 5) = 1 s; with 1 s it waits 0.5 s.
    const int lengthMs = SaturatingMultiply(CounterSeconds(), kMsPerSecond);
    // A blocked spawn on a road that is not jammed starts a countdown that the first check cancels, over and over while
    // every lane is red; at rush hour a spawn point taken for a moment starts one that is called off a tick or two
    // later. The banner waits for a countdown that has lasted.
    const float bannerDelaySeconds = std::min(kBannerDelaySeconds, ToSeconds(lengthMs) / 2);
    int remainingMs = lengthMs;
    while (remainingMs > 0) {
        co_await Seconds(ToSeconds(kTickMs));
        remainingMs = std::max(0, remainingMs - kTickMs);
        // Checked on the last tick too, so a lane that frees just before the end still avoids the
        // penalty.
        if (!AllLanesBlockedOrUnsafe()) co_return CancelCounter("lanes_free");
        // Elapsed time decides: in a 10 s countdown the tenth tick leaves 9000 ms, and the banner
        // first shows 9 s.
        if (ToSeconds(lengthMs - remainingMs) >= bannerDelaySeconds) RenderJamHud(ToSeconds(remainingMs));
        if (remainingMs % kMsPerSecond == 0) Analytics::Track(Events::CounterTick, {{"remaining_ms", remainingMs}});
    }

    // The flags are cleared here and not by CancelCounter, which would report the countdown as
    // canceled. No wait follows before StartCooldown, so OnUpdate cannot slip in another
    // countdown.
    _counterRunning = _bannerShown = false;
    GameFeedbackManager::HideCongestionCounter();
    // This exit skips the cooldown, so a jam that goes on may be counted again at once.
    if (Penalty() == 0) co_return Analytics::Track(Events::CounterStop, {{"result", "cleared"}});
    ApplyPenalty();
    StartCooldown();
}

void CongestionManager::CancelCounter(std::string_view reason) {
    // Without a running countdown nothing happens and no stop event goes out, so Reset and
    // NotifySpawnSucceeded can call this freely.
    if (!std::exchange(_counterRunning, false)) return;
    _counter.Stop();
    _bannerShown = false;
    if (GameFeedbackUI::Instance()) GameFeedbackManager::HideCongestionCounter();
    Analytics::Track(Events::CounterStop, {{"result", "canceled"}, {"reason", reason}});
}

void CongestionManager::ApplyPenalty() const {
    const int penalty = Penalty();
    int taken = 0;
    if (const auto reputation = ReputationManager::Instance()) {
        // Points are taken one call at a time and the cap bounds the loop: a penalty of 5000 makes
        // 1000 calls. The popup shows the sum of what the calls returned, while the event carries
        // the configured penalty.
        for (int point = 0; point < std::min(penalty, kHeaviestPenalty); ++point)
            taken += reputation->ApplyCongestionPenalty();
    }
    if (TutorialHooks& tutorial = TutorialHooks::Current(); tutorial.IsRunning())
        Guarded([&] { tutorial.NotifyLaneOvercrowding(-1, 0); });
    GameFeedbackManager::ShowJamPenalty(taken);
    Analytics::Track(Events::Penalty, {{"penalty", penalty}});
}

void CongestionManager::StartCooldown() {
    Analytics::Track(Events::CounterStop, {{"cooldown_s", _cooldownSeconds}});
    // The callback is empty because only the handle's running state matters. The penalty comes
    // before this check, so a match that it ended gets no cooldown.
    if (_cooldownSeconds > 0 && !MatchState::IsOver())
        _cooldown = After(Seconds(static_cast<float>(_cooldownSeconds)), [] {});
}

void CongestionManager::Reset() {
    CancelCounter("match_ended");
    _cooldown.Stop();
    _allBlockedSince = -1;
}

bool CongestionManager::IsEnabled() const {
    return _enabledFlag || TutorialHooks::Current().IsRunning();
}

int CongestionManager::CounterSeconds() const {
    return TutorialHooks::Current().JamCountdownSeconds(_counterSeconds);
}

int CongestionManager::Penalty() const {
    return TutorialHooks::Current().IsRunning() ? 1 : _penalty;
}

void CongestionManager::RenderJamHud(float seconds) {
    const auto popups = GameFeedbackUI::Instance();
    // Decided anew on each tick, so IsCountdownShown turns false while a timed popup holds the
    // place.
    _bannerShown = popups && !popups->IsTopTimedShowing();
    if (!_bannerShown) return;
    const std::string detail = UiText("warning_jam_countdown", "{seconds} segundos para la penalización");
    popups->ShowTopPersistent(GameFeedbackUI::FeedbackType::Jam, UiText("warning_jam_title", "¡Atasco!"),
                              ReplaceAll(detail, "{seconds}", Locale().Decimal(seconds, 1)));
}

} // namespace Quillmere
