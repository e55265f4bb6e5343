#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

class TouchFeedback;
class UISetup;
class VehicleController;
class VehicleSelector;

/// Puts everything that tap selection needs on one object: the screen set-up, the marker and the selector.
class VehicleSelectionSystem : public Component {
public:
    Ref<VehicleSelector> vehicleSelector;
    Ref<TouchFeedback> touchFeedback;
    Ref<UISetup> uiSetup;
    bool autoSetupComponents = true;

    Ref<VehicleController> GetSelectedVehicle() const;
    bool HasSelectedVehicle() const { return static_cast<bool>(GetSelectedVehicle()); }
    /// Also closes the sheet.
    void DeselectVehicle() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
};

} // namespace Quillmere
