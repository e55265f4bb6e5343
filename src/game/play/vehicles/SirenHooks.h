#pragma once

namespace Quillmere {

/// What a vehicle tells its siren, so that it need not know the emergencies. `VehicleSpecialSirenController` provides
/// it; find it on the vehicle.
class SirenHooks {
public:
    /// Starts the siren when it may sound, and stops it otherwise.
    virtual void TryAutoEnableSiren() = 0;
    /// A siren that is on stays on.
    virtual void OnSpecialTimerExpired() = 0;
    virtual void OnEnteredCheckpoint() = 0;

    virtual ~SirenHooks() = default;
};

} // namespace Quillmere
