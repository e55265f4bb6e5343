#pragma once

#include "engine/scene/Ref.h"

namespace Quillmere {

class VehicleController;

/// What a vehicle tells the inspection sheet, so that it need not know it. `ModalManager` provides it; find it as a
/// component.
class SheetHooks {
public:
    /// Closes the sheet if it shows this vehicle, whose wait has run out.
    virtual void OnVehicleTimedOut(Ref<VehicleController> vehicle) = 0;

    virtual ~SheetHooks() = default;
};

} // namespace Quillmere
