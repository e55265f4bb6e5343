#pragma once

#include "game/play/inspection/VehiclePicker.h"

namespace Quillmere {

/// Selects the waiting vehicle that the player taps and opens its inspection sheet. It rests while the match is paused
/// or a sheet is open, and leaves taps on the interface alone.
class VehicleSelector : public VehiclePicker {
public:
    void SelectVehicle(Ref<VehicleController> vehicle) override;
    void DeselectVehicle(bool closeModal = true);

private:
    void OnUpdate() override;
    void HandleTouch(Vec2 screenPosition) override;
    void ClearSelection() override { DeselectVehicle(true); }
};

} // namespace Quillmere
