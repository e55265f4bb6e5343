/*
 * Turns vehicles into wrecks and wrecks back into traffic. Between tests the zone for both
 * vehicles before it changes either, wrecks them, and only then calls the manager, which expects
 * vehicles that are in the accident state already. Release takes back the state and the outline.
 */
#include "game/play/accidents/Collision.h"

#include "engine/Engine.h"
#include "game/play/accidents/AccidentManager.h"
#include "game/play/glow/GlowManager.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere::Accidents::Collision {

namespace {

constexpr Color kPlainGlow{1, 0.1f, 0.1f, 1};

} // namespace

bool IsInZone(const VehicleController& vehicle) {
    return vehicle.Position().y < VehicleController::kAccidentFreeFromY;
}

bool IsUnderTow(const VehicleController& vehicle) {
    return vehicle.currentState == VehicleController::VehicleState::BeingTowed;
}

bool Wreck(VehicleController& vehicle) {
    // The vehicle itself decides whether it can become a wreck; on a refusal the glow is left
    // untouched.
    if (!vehicle.EnterAccidentState()) return false;
    const Color color = GlowColor();
    const auto glow = vehicle.GetOrAdd<VehicleGlowController>();
    glow->SetGlowEnabled(true);
    glow->ForceCustomGlowColor(color);
    return true;
}

bool Between(VehicleController& first, VehicleController& second) {
    if (!IsInZone(first) || !IsInZone(second)) return false;
    Wreck(first);
    Wreck(second);
    if (const auto manager = AccidentManager::Instance()) manager->CreateAccidentBetween(&first, &second);
    return true;
}

void Release(VehicleController& vehicle) {
    // Keeps a vehicle that is no wreck from being given the checkpoint bypass.
    if (!vehicle.IsInAccidentState()) return;
    vehicle.SetBypassCheckpoint(true);
    vehicle.ClearAccidentState();
    if (const auto glow = vehicle.Get<VehicleGlowController>()) glow->SetGlowEnabled(false);
}

Color GlowColor() {
    const auto glows = Find<GlowManager>();
    // Without a glow manager in the scene the outline is plain red.
    return glows ? glows->GetAccidentGlowColor() : kPlainGlow;
}

} // namespace Quillmere::Accidents::Collision
