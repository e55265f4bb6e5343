#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Quillmere {

class DayNightManager;
class MatchHud;

/// Switches a vehicle's lamps on from dusk until dawn, all but the one that is burnt out.
class VehicleLightsController : public Component {
public:
    using Lights = std::vector<Ref<SceneObject>>;
    static constexpr int kNoLight = -1;

    Lights frontLights;
    Lights rearLights;
    /// Draws the lamps in the vehicle's sorting layer, the front ones over it and the rear ones under it.
    bool enforceSorting = true;
    int frontOrderOffset = 2;
    int rearOrderOffset = -2;
    bool enableAtDusk = true;
    /// The lamp that stays dark.
    int forcedFrontOffIndex = kNoLight;
    int forcedRearOffIndex = kNoLight;

    /// Whether lights are needed now. Without a HUD to tell the time it is always midnight.
    bool ShouldLightsBeOn() const;
    void UpdateLightsActive();
    void UpdateSortingOrdersExternal();
    static void ToggleLights(const Lights& lights, bool on, int forcedOffIndex);

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override { UpdateLightsActive(); }

    Ref<DayNightManager> _dayNightManager;
    Ref<MatchHud> _hud;
};

} // namespace Quillmere
