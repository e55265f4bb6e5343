#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

/// Judges the player's decision on a vehicle, as things stand at this moment: a reportable vehicle must be reported and
/// any other let through, and a burnt-out light is no infraction while lights are not needed.
namespace Quillmere::DecisionRule {

inline constexpr std::string_view kExcusedReason = "Luces fundidas inválidas por horario - decisión aprobada";

/// `approved` is true for a pass and false for a report. No decision on an absent vehicle is correct.
bool IsCorrect(ObjectArg vehicle, bool approved);

/// The vehicle has a burnt-out light that does not count now. Passing it is correct, but earns nothing.
bool IsExcused(ObjectArg vehicle);

} // namespace Quillmere::DecisionRule
