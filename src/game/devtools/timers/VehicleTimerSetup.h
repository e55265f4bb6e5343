#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

class VehicleTimerManager;

/// Gives a scene countdown labels: it makes their manager when there is none, and labels the vehicles already there.
class VehicleTimerSetup : public Component {
public:
    bool setupOnStart = true;
    bool setupExistingVehicles = true;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void SetUp(bool labelVehicles) const;

    Ref<VehicleTimerManager> _manager;
};

} // namespace Quillmere
