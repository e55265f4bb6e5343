/*
 * Copies the lane states from the light manager to the lamps at a limited rate, and decides less
 * often whether lamps and arch are shown at all. Both jobs run in OnUpdate, each with its own due
 * time. A match's start and a configuration update only make the second job due, so the next
 * refresh does the work, while a match's end hides everything at once.
 */
#include "game/play/traffic/lights/TrafficLightsUIBinder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/play/traffic/lights/TrafficLightLaneUI.h"

namespace Quillmere {

namespace {

using Game::GameModeManager;

// Floors for the two intervals, which are scene fields and could be set to zero.
constexpr float kShortestRefreshSeconds = 0.05f;
constexpr float kShortestGateCheckSeconds = 0.2f;

bool IsInMatch() {
    const auto modes = GameModeManager::Instance();
    return modes && modes->IsInMatch();
}

} // namespace

std::optional<float> TrafficLightsUIBinder::LightY(int lane) const {
    if (lane < 0 || lane >= Count(laneUIs) || !laneUIs[lane]) return std::nullopt;
    return laneUIs[lane]->Position().y;
}

void TrafficLightsUIBinder::Describe(Schema& schema) {
    schema.Field("laneUIs", laneUIs).Field("arch", arch);
    schema.Field("refreshInterval", refreshInterval).Field("gateCheckInterval", gateCheckInterval);
}

void TrafficLightsUIBinder::OnEnable() {
    _nextTick = _nextGateCheck = 0;
    // Called whatever the result, because the cached flag starts as true and need not match what
    // the scene shows.
    SetShown(IsInMatch() && ShouldShow());
    ConfigAccess::SubscribeUpdated(*this, [this](auto&&...) { _nextGateCheck = 0; });
    const auto modes = GameModeManager::Ensure();
    modes->OnMatchBegan.Connect(*this, [this] { _nextGateCheck = 0; });
    modes->OnMatchEnded.Connect(*this, [this] { SetShown(false); });
}

void TrafficLightsUIBinder::OnDisable() {
    ConfigAccess::UnsubscribeUpdated(*this);
    const auto modes = GameModeManager::Instance();
    if (!modes) return;
    modes->OnMatchBegan.Disconnect(*this);
    modes->OnMatchEnded.Disconnect(*this);
}

void TrafficLightsUIBinder::OnUpdate() {
    const float now = Clock().RealNow();
    if (now < _nextTick) return;
    _nextTick = now + std::max(refreshInterval, kShortestRefreshSeconds);

    // Between gate checks the last decision holds; outside a match the answer is no. With the
    // default intervals the lamps refresh every 0.2 s and the decision is renewed after 0.5 s or
    // more.
    bool shown = IsInMatch() && _enabledCached;
    if (IsInMatch() && now >= _nextGateCheck) {
        shown = ShouldShow();
        _nextGateCheck = now + std::max(gateCheckInterval, kShortestGateCheckSeconds);
    }
    if (shown != _enabledCached) SetShown(shown);

    const auto lights = TrafficLightManager::Instance();
    for (int lane = 0; lights && lane < Count(laneUIs); ++lane) {
        // Sent while hidden too: the lane's widget ignores it then, as it does a state that it
        // already shows.
        if (laneUIs[lane]) laneUIs[lane]->SetState(lights->GetLaneState(lane));
    }
}

bool TrafficLightsUIBinder::ShouldShow() {
    using namespace Config::Keys;
    const auto lights = TrafficLightManager::Instance();
    // Tutorial mode shows the lamps before the configuration is asked.
    if (lights && lights->IsTutorialModeEnabled()) return true;
    if (!ConfigAccess::GetBool(kLightsEnabled, true)) return false;
    // The mode manager is used without a check, so callers must first make sure that a match is
    // running, as both do.
    switch (GameModeManager::Instance()->CurrentMode()) {
        case Game::GameMode::Tutorial: return ConfigAccess::GetBool(kLightsInTutorial, false);
        case Game::GameMode::Zen: return ConfigAccess::GetBool(kLightsInNoRush, false);
        default: return ConfigAccess::GetBool(kLightsInArcade, true);
    }
}

void TrafficLightsUIBinder::SetShown(bool shown) {
    _enabledCached = shown;
    if (arch) arch->SetActive(shown);
    for (const Ref<TrafficLightLaneUI>& lamps : laneUIs) {
        if (lamps) lamps->SetEnabledBySystem(shown);
    }
}

} // namespace Quillmere
