/*
 * Shows one lane's light by activating the scene object that matches the state, and remembers that
 * state so that repeated updates cost nothing.
 */
#include "game/play/traffic/lights/TrafficLightLaneUI.h"

#include "engine/scene/Schema.h"

namespace Quillmere {

void TrafficLightLaneUI::ApplyState(Lamp state) {
    using enum TrafficLightManager::TLState;
    _currentState = state;
    if (green) green->SetActive(state == Green);
    if (amber) amber->SetActive(state == Amber);
    if (red) red->SetActive(state == Red);
}

void TrafficLightLaneUI::SetState(Lamp state) {
    if (_enabledBySystem && state != _currentState) ApplyState(state);
}

void TrafficLightLaneUI::SetEnabledBySystem(bool enabled) {
    _enabledBySystem = enabled;
    if (hideRootWhenDisabled) Object().SetActive(enabled);
    // Forgetting the state matters as much as darkening the lamps: the first real state after
    // enabling then differs and is applied.
    if (!enabled) ApplyState(std::nullopt);
}

void TrafficLightLaneUI::Describe(Schema& schema) {
    schema.Field("green", green)
        .Field("amber", amber)
        .Field("red", red)
        .Field("hideRootWhenDisabled", hideRootWhenDisabled);
}

} // namespace Quillmere
