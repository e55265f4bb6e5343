#pragma once

namespace Quillmere {

/// What a vehicle asks of its mark to cause an accident, so that it need not know the accidents.
/// `VehicleAccidentBehavior` provides it; find it on the vehicle.
class AccidentMarkHooks {
public:
    virtual bool WillCauseAccident() const = 0;
    virtual bool HasTriggeredAccident() const = 0;

    virtual ~AccidentMarkHooks() = default;
};

} // namespace Quillmere
