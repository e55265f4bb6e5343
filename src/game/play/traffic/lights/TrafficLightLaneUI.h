#pragma once

#include <optional>

#include "game/play/traffic/lights/TrafficLightManager.h"

namespace Quillmere {

/// The three lamps over one lane, of which at most one is lit.
class TrafficLightLaneUI : public Component {
public:
    /// Nothing leaves all three dark.
    using Lamp = std::optional<TrafficLightManager::TLState>;

    Ref<SceneObject> green;
    Ref<SceneObject> amber;
    Ref<SceneObject> red;
    bool hideRootWhenDisabled = true;

    void ApplyState(Lamp state);
    /// Like `ApplyState`, but only while the widgets are shown.
    void SetState(Lamp state);
    void SetEnabledBySystem(bool enabled);

    void Describe(Schema& schema) override;

private:
    Lamp _currentState;
    bool _enabledBySystem = true;
};

} // namespace Quillmere
