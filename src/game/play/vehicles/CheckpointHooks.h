#pragma once

#include "engine/scene/Ref.h"

namespace Quillmere {

class VehicleController;

/// What a vehicle tells the checkpoint's queue about its stop at the line, so that it need not know the inspection.
/// `CheckpointManager` provides it; find it as a component.
class CheckpointHooks {
public:
    virtual void VehicleReachedCheckpoint(Ref<VehicleController> vehicle) = 0;
    /// Ends the current decision, if it is on this vehicle, and takes the next.
    virtual void StopDecisionTimer(Ref<VehicleController> vehicle) = 0;

    virtual ~CheckpointHooks() = default;
};

} // namespace Quillmere
