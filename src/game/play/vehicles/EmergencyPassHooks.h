#pragma once

namespace Quillmere {

/// What an emergency vehicle tells its own countdown when it crosses the line, so that it need not know the
/// emergencies. `VehicleSpecialTimer` provides it; find it on the vehicle.
class EmergencyPassHooks {
public:
    /// Only the first outcome counts.
    virtual void OnSuccessfulPass() = 0;

    virtual ~EmergencyPassHooks() = default;
};

} // namespace Quillmere
