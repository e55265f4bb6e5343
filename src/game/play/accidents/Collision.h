#pragma once

#include "engine/core/Color.h"

namespace Quillmere {
class VehicleController;
} // namespace Quillmere

/// What every way of having an accident has in common.
namespace Quillmere::Accidents::Collision {

/// The vehicle has come far enough down the road for the player to see it crash.
bool IsInZone(const VehicleController& vehicle);
/// A vehicle under tow neither starts nor joins an accident.
bool IsUnderTow(const VehicleController& vehicle);

/// Puts the vehicle in its accident state, outlined in the accidents' colour. False, and no change, out of sight.
bool Wreck(VehicleController& vehicle);
/// Wrecks both vehicles and reports them to the accident manager. False, and no change, unless both are in the zone.
bool Between(VehicleController& first, VehicleController& second);
/// Lets a wreck that no truck will come for drive away, no longer outlined.
void Release(VehicleController& vehicle);

Color GlowColor();

} // namespace Quillmere::Accidents::Collision
