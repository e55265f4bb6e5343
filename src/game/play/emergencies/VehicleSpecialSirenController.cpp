/*
 * Switches a vehicle's siren lights through its VehicleData and turns them every frame while
 * _active is set. MaySound holds the conditions for starting, and StopSiren works without any.
 * Running out of time blocks later starts but leaves a running siren turning. Expiry and
 * checkpoint entry both report through SendResult, which lets only the first result out.
 */
#include "game/play/emergencies/VehicleSpecialSirenController.h"

#include "engine/Engine.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/analytics/AnalyticsEvents.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

void VehicleSpecialSirenController::StartSiren() {
    if (!MaySound("StartSiren")) return Trace("No se puede encender sirena: requisitos no cumplidos");
    _active = true;
    // MaySound has returned true only if VehicleData exists, so it is used here without a check.
    Get<VehicleData>()->SetSirenActive(true);
    Trace(fmt::format("Sirena ENCENDIDA - luces={}", Get<VehicleData>()->sirenLights.size()));
}

void VehicleSpecialSirenController::StopSiren() {
    _active = false;
    if (const auto papers = Get<VehicleData>()) papers->SetSirenActive(false);
    Trace("Sirena APAGADA");
}

// A refusal also switches off a siren that is running, including one left on after expiry.
void VehicleSpecialSirenController::TryAutoEnableSiren() {
    MaySound("TryAutoEnableSiren") ? StartSiren() : StopSiren();
}

// _active is left alone, so the lights keep turning, but from here on MaySound answers false.
void VehicleSpecialSirenController::OnSpecialTimerExpired() {
    _expired = true;
    Trace("Timer expirado - manteniendo sirenas encendidas");
    SendResult("fail");
}

void VehicleSpecialSirenController::OnEnteredCheckpoint() {
    if (!_expired) SendResult("success");
}

void VehicleSpecialSirenController::Describe(Schema& schema) {
    schema.Field("rotationSpeed", rotationSpeed)
        .Field("debugLogs", debugLogs)
        .Field("verboseRotationLog", verboseRotationLog);
}

// OnDisable clears _active, so a vehicle enabled again keeps its siren off until something starts
// it.
void VehicleSpecialSirenController::OnEnable() {
    if (!_active) StopSiren();
}

void VehicleSpecialSirenController::OnUpdate() {
    constexpr int kFramesBetweenLogs = 60;
    const auto papers = _active ? Get<VehicleData>() : nullptr;
    if (!papers) return;
    for (const Ref<SceneObject>& light : papers->sirenLights) {
        if (!light || !light->IsActive()) continue;
        // The remainder keeps the angle within one turn: 359 plus a step of 3 becomes 2. With a
        // negative speed the angle stays between -360 and 0 once it is below zero.
        light->localRotation = std::fmod(light->localRotation + rotationSpeed * Clock().Delta(), 360.0f);
        if (verboseRotationLog && Clock().FrameCount() % kFramesBetweenLogs == 0) {
            Trace(fmt::format("Rotando sirena {}: rot={}", light->Name(), light->localRotation));
        }
    }
}

bool VehicleSpecialSirenController::MaySound(std::string_view caller) const {
    const auto papers = Get<VehicleData>();
    const auto vehicle = Get<VehicleController>();
    const bool canSpecial = papers && papers->isSpecialVehicle;
    const bool isActivated = vehicle && vehicle->isActivatedAsSpecial;
    const bool hasLights = papers && !papers->sirenLights.empty();
    Trace(fmt::format("{}: canSpecial={} isActivated={} hasLights={} expired={}", caller, canSpecial, isActivated,
                      hasLights, _expired));
    return canSpecial && isActivated && hasLights && !_expired;
}

void VehicleSpecialSirenController::SendResult(std::string_view result) {
    // The exchange sets the flag and returns its old value, so the first call passes and later
    // ones stop here.
    if (std::exchange(_resultSent, true)) return;
    const auto vehicle = Get<VehicleController>();
    Analytics::Track(Analytics::AnalyticsEvents::Specials::AutoPass,
                     {{"result", result}, {"vehicle", Name()}, {"lane", vehicle ? vehicle->currentLane : -1}});
}

void VehicleSpecialSirenController::Trace(std::string_view message) const {
    Log::InfoIf(debugLogs, "[VSC] {} ({})", message, Name());
}

} // namespace Quillmere
