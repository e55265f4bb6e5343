#pragma once

#include "engine/scene/Component.h"
#include "game/play/vehicles/VehicleTimerStyle.h"

namespace Quillmere {

class UiRect;
class VehicleController;
class VehicleTimer;

/// Holds the style of the countdown labels and gives vehicles theirs. In a scene without one, no vehicle has a label.
class VehicleTimerManager : public Component, public VehicleTimerStyle {
public:
    bool setupOnStart = true;
    bool verbose = false;
    /// Without one the labels make their own canvas.
    Ref<UiRect> timersCanvas;

    void SetupVehicleTimer(Ref<VehicleController> vehicle) const;
    void SetupAllVehicleTimers() const;
    /// Applies the style to every label.
    void UpdateAllTimers() const;

    /// Logs how many labels are sound, without a vehicle or disabled, and how many vehicles lack one.
    static void CheckTimerStatus();
    /// Destroys the labels that have no vehicle, those that are disabled, or both.
    static void CleanupTimers(bool removeOrphaned = true, bool removeDisabled = true);

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    void ApplyStyle(VehicleTimer& timer) const;
    void ApplyConfigurationNow() const;
};

} // namespace Quillmere
