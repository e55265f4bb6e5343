#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace Quillmere {

class SpecialTimerUI;
class VehicleController;

/// An emergency countdown drawn on a screen canvas, which the manager must lie under. It lets a registered vehicle
/// through as soon as that is the only one of its lane at the line. The spawner uses `EmergencyTimerManager` instead.
class SpecialTimerManager : public Component {
public:
    /// It must carry a `SpecialTimerUI`.
    Template timerUIPrefab;

    void RegisterSpecialVehicle(Ref<VehicleController> vehicle, float seconds);
    void UnregisterSpecialVehicle(Ref<VehicleController> vehicle);

    void Describe(Schema& schema) override;

private:
    struct Entry {
        Ref<VehicleController> vehicle;
        Ref<SpecialTimerUI> label;
    };

    void OnUpdate() override;

    Routine AutoPass(Entry entry);

    std::vector<Entry> _activeTimers;
};

} // namespace Quillmere
