#include "game/play/accidents/Collision.h"

#include "engine/Engine.h"
#include "game/play/accidents/AccidentManager.h"
#include "game/play/glow/GlowManager.h"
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

bool Between(VehicleController& first, VehicleController& second) {
    if (!IsInZone(first) || !IsInZone(second)) return false;
    first.SetAccidentState();
    second.SetAccidentState();
    if (const auto manager = AccidentManager::Instance()) manager->CreateAccidentBetween(&first, &second);
    return true;
}

void Release(VehicleController& vehicle) {
    if (!vehicle.IsInAccidentState()) return;
    vehicle.SetBypassCheckpoint(true);
    vehicle.ClearAccidentState();
}

Color GlowColor() {
    const auto glows = Find<GlowManager>();
    return glows ? glows->GetAccidentGlowColor() : kPlainGlow;
}

} // namespace Quillmere::Accidents::Collision
