/*
 * Compares the player's choice with whether the vehicle may pass: it may if it is not reportable,
 * or if its only charge is a burnt-out light at an hour that needs none.
 */
#include "game/play/vehicles/papers/DecisionRule.h"

#include "game/play/vehicles/VehicleLightsController.h"
#include "game/play/vehicles/papers/Denunciable.h"

namespace Quillmere::DecisionRule {

bool IsCorrect(ObjectArg vehicle, bool approved) {
    if (!vehicle) return false;
    const bool mayPass = !Denunciable::IsReportable(vehicle) || IsExcused(vehicle);
    return approved == mayPass;
}

bool IsExcused(ObjectArg vehicle) {
    if (!vehicle) return false;
    const auto record = vehicle->Get<Denunciable>();
    const auto lights = vehicle->Get<VehicleLightsController>();
    // Without a lights controller there is no excuse, and the charge stands.
    return record && record->IsGuiltyOf(TipoDenuncia::LucesFundidas) && lights && !lights->ShouldLightsBeOn();
}

} // namespace Quillmere::DecisionRule
