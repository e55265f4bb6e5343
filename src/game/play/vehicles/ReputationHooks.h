#pragma once

#include "engine/core/Local.h"
#include "engine/scene/Ref.h"

namespace Quillmere {

class VehicleController;

/// What a vehicle tells the reputation, so that it need not know the inspection. `ReputationManager` provides it.
class ReputationHooks {
public:
    /// The reputation; absent until one is created, and again once that is destroyed.
    static Ref<ReputationHooks> Instance() { return Local<Slot>().instance; }

    /// Costs a point and shows the popup, once for each vehicle, unless the mode has no timers. Gives the points that
    /// it took.
    virtual int ReportVehicleTimeout(Ref<VehicleController> vehicle) = 0;

    virtual ~ReputationHooks() = default;

protected:
    /// The provider calls it once it is the one reputation.
    void BecomeReputationHooks() { Local<Slot>().instance = this; }

private:
    struct Slot {
        Ref<ReputationHooks> instance;
    };
};

} // namespace Quillmere
