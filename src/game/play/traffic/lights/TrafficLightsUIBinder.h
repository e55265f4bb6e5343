#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace Quillmere {

class TrafficLightLaneUI;

/// Shows the lanes' lights on their lamps during a match whose mode has them. It polls on real time.
class TrafficLightsUIBinder : public Component {
public:
    /// In lane order.
    std::vector<Ref<TrafficLightLaneUI>> laneUIs;
    /// Shown and hidden together with the lamps.
    Ref<SceneObject> arch;
    float refreshInterval = 0.2f;
    float gateCheckInterval = 0.5f;

    /// Where the player sees a lane's light, in world y; none for a lane without lamps.
    std::optional<float> LightY(int lane) const;

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    static bool ShouldShow();
    void SetShown(bool shown);

    float _nextTick = 0;
    float _nextGateCheck = 0;
    bool _enabledCached = true;
};

} // namespace Quillmere
