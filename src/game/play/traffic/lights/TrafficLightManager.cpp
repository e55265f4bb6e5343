/*
 * Keeps a state and a change time for each lane and drives them with one coroutine per lane. A
 * match's start reads the settings and restarts the lanes; its end, the main menu or disabling the
 * component stops them. Hold is the step of a running cycle: it sets a state with its end time and
 * gives back the wait for it. SetState alone leaves a state without an end, which is how forced
 * and switched-off lights work.
 */
#include "game/play/traffic/lights/TrafficLightManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/SceneNames.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/analytics/AnalyticsEvents.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/config/ConfigUtils.h"
#include "game/foundation/config/GameConfigManager.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/services/RandomService.h"
#include "game/play/lanes/LaneManager.h"

namespace Quillmere {

namespace {

using Game::GameModeManager;

// Keeps a configured zero or negative length from making a phase without duration.
constexpr float kShortestPhaseSeconds = 0.1f;
constexpr float kShortestStaggerSeconds = 0.5f;
/// What is reported as the length of a forced state.
constexpr float kForcedSeconds = 999;

Generator GeneratorFor(int lane) {
    constexpr unsigned kLaneEntropy = 486187739;
    // The lane is shifted by one because lane 0 would otherwise multiply to zero. The product is
    // unsigned since it outgrows an int from lane 4 on (5 * 486187739 = 2430938695), and signed
    // overflow is undefined.
    return RandomService::CreateIndependent(static_cast<int>(static_cast<unsigned>(lane + 1) * kLaneEntropy));
}

} // namespace

void TrafficLightsBootstrap::Boot() {
    // The mode manager comes first: OnEnable of the light manager looks it up and, finding none,
    // returns before connecting to the match events.
    GameModeManager::EnsureBoot();
    Config::GameConfigManager::Ensure();
    TrafficLightManager::Ensure();
}

TrafficLightManager::TLState TrafficLightManager::StateOf(int lane) {
    const auto lights = Instance();
    return lights ? lights->GetLaneState(lane) : TLState::Green;
}

TrafficLightManager::TLState TrafficLightManager::GetLaneState(int laneIdx) const {
    return laneIdx >= 0 && laneIdx < LaneCount() ? _lanes[laneIdx].state : TLState::Green;
}

double TrafficLightManager::SecondsLeft(int laneIdx) const {
    if (laneIdx < 0 || laneIdx >= LaneCount()) return kNever;
    // Infinity less the present time stays infinity, so a lane without a cycle needs no case of
    // its own. The clamp covers the moment between the due time and the coroutine's next step.
    return std::max(0.0, _lanes[laneIdx].changesAt - Clock().GameSeconds());
}

void TrafficLightManager::SetTutorialModeEnabled(bool enabled) {
    _tutorialModeActive = enabled;
    if (enabled) {
        // Overrides the tutorial's switch alone. MayCycle still asks for the main switch and a
        // running match.
        _modeTutorialEnabled = true;
    } else {
        ReadSettings();
    }
    Restart();
}

void TrafficLightManager::ForceTrafficLightState(int laneIdx, TLState state) {
    if (!_tutorialModeActive || laneIdx < 0 || laneIdx >= LaneCount()) return;
    // The cycle has to stop first, or its next phase would overwrite the forced state.
    _lanes[laneIdx].cycle.Stop();
    SetState(laneIdx, state, kForcedSeconds, "tutorial_forced");
}

void TrafficLightManager::OnEnable() {
    ConfigAccess::SubscribeUpdated(*this, [this](auto&&...) { ReadSettings(); });
    ReadSettings();
    Scenes().onLoaded.Connect(*this, [this](const std::string& scene) {
        if (scene == kMainMenuScene) StopCycles();
    });
    const auto modes = GameModeManager::Instance();
    if (!modes) return;
    modes->OnMatchBegan.Connect(*this, [this] { BeginMatch(); });
    modes->OnMatchEnded.Connect(*this, [this] { StopCycles(); });
    // When the component is enabled during a match, the start event has already gone by.
    if (modes->IsInMatch()) BeginMatch();
}

void TrafficLightManager::OnDisable() {
    ConfigAccess::UnsubscribeUpdated(*this);
    Scenes().onLoaded.Disconnect(*this);
    if (const auto modes = GameModeManager::Instance()) {
        modes->OnMatchBegan.Disconnect(*this);
        modes->OnMatchEnded.Disconnect(*this);
    }
    StopCycles();
}

void TrafficLightManager::ReadSettings() {
    using namespace Config;
    const Json values = ConfigAccess::GetValuesSnapshot();
    // Without values the present settings and lanes stay as they are.
    if (values.IsNull()) return;
    _enabledByConfig = ConfigUtils::GetSwitch(values, Keys::kLightsEnabled, true);
    _modeArcadeEnabled = ConfigUtils::GetSwitch(values, Keys::kLightsInArcade, true);
    _modeTutorialEnabled = ConfigUtils::GetSwitch(values, Keys::kLightsInTutorial, false);

    const auto seconds = [&](std::string_view key, float fallback, float least) {
        return std::max(least, ConfigUtils::GetFloat(values, key, fallback));
    };
    _greenMin = seconds(Keys::kLightsGreenMinSeconds, 8, kShortestPhaseSeconds);
    // The minimum just read is the floor of the maximum, so the range cannot turn round: a minimum
    // of 20 with a maximum of 15 gives 20 to 20. The red pair works the same way.
    _greenMax = seconds(Keys::kLightsGreenMaxSeconds, 15, _greenMin);
    _redMin = seconds(Keys::kLightsRedMinSeconds, 6, kShortestPhaseSeconds);
    _redMax = seconds(Keys::kLightsRedMaxSeconds, 10, _redMin);
    _amberS = seconds(Keys::kLightsAmberSeconds, 2, kShortestPhaseSeconds);
    _cooldownMin = seconds(Keys::kLightsCooldownMinSeconds, 1, 0);

    const auto road = Find<LaneManager>();
    const int laneCount = road ? std::max(1, road->numberOfLanes) : LaneCount();
    if (laneCount == LaneCount()) return;
    // The coroutines index `_lanes` by number, so they must end before the vector is replaced;
    // after a shrink an old index would lie outside it. The new lanes are green and have no cycle
    // until Restart.
    StopCycles();
    _lanes.assign(laneCount, {});
}

bool TrafficLightManager::MayCycle() const {
    const auto modes = GameModeManager::Instance();
    if (!_enabledByConfig || !modes || !modes->IsInMatch()) return false;
    return modes->CurrentMode() == Game::GameMode::Tutorial ? _modeTutorialEnabled : _modeArcadeEnabled;
}

void TrafficLightManager::BeginMatch() {
    // Settings come first, since reading them may replace the lanes that Restart then sets going.
    ReadSettings();
    Restart();
}

void TrafficLightManager::Restart() {
    StopCycles();
    for (int lane = 0; lane < LaneCount(); ++lane) {
        if (MayCycle()) {
            _lanes[lane].cycle = Run(CycleLane(lane, GeneratorFor(lane)));
        } else {
            // Clears a red or amber left by an earlier cycle or a forced state, which would
            // otherwise stay with no cycle to end it.
            SetState(lane, TLState::Green, 0, "disabled");
        }
    }
}

// Lights keep their last state; only their change times go.
void TrafficLightManager::StopCycles() {
    for (Lane& lane : _lanes) {
        lane.cycle.Stop();
        lane.changesAt = kNever;
    }
}

Routine TrafficLightManager::CycleLane(int lane, Generator random) {
    // Spreads the lanes' starts even with a cooldown of zero: a setting of 1 draws from 0 to 1 s,
    // a setting of 0 from 0 to 0.5 s.
    const float stagger = RandomService::NextFloat(random, 0, std::max(_cooldownMin, kShortestStaggerSeconds));
    _lanes[lane].changesAt = Clock().GameSeconds() + stagger; // the last match's state lasts until then
    co_await Seconds(stagger);
    while (true) {
        // With the default settings a round takes 18 to 29 s: 8 to 15 green, 2 amber, 6 to 10 red,
        // 2 amber. The lengths are read from the members at each phase, so new settings reach a
        // running cycle at its next phase.
        co_await Hold(lane, TLState::Green, RandomService::NextFloat(random, _greenMin, _greenMax));
        co_await Hold(lane, TLState::Amber, _amberS);
        co_await Hold(lane, TLState::Red, RandomService::NextFloat(random, _redMin, _redMax));
        co_await Hold(lane, TLState::Amber, _amberS, "pre_green");
    }
}

Wait TrafficLightManager::Hold(int lane, TLState state, float seconds, std::string_view reason) {
    SetState(lane, state, seconds, reason);
    // Must follow SetState, which resets the time to never.
    _lanes[lane].changesAt = Clock().GameSeconds() + seconds;
    return Seconds(seconds);
}

void TrafficLightManager::SetState(int lane, TLState state, float seconds, std::string_view reason) {
    const TLState previous = std::exchange(_lanes[lane].state, state);
    _lanes[lane].changesAt = kNever;
    const auto modes = GameModeManager::Instance();
    Analytics::Track(Analytics::AnalyticsEvents::TrafficLights::Set,
                     {{"result", "success"},
                      {"lane", lane},
                      {"state", NameOf(state)},
                      {"prev_state", NameOf(previous)},
                      {"duration_s", seconds},
                      {"cooldown_s", _cooldownMin},
                      {"reason", reason},
                      {"mode", modes ? PublicName(modes->CurrentMode()) : "Unknown"}});
}

} // namespace Quillmere
