#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace Quillmere {

class Denunciable;
class VehicleController;
enum class TipoDenuncia;

/// Puts the player's verdict on a vehicle into words, with the points it earned and the streak it reached, and shows it
/// as a feedback popup.
namespace DecisionFeedback {

inline constexpr int BASE_POINTS = 10;

/// Call it after reputation has been applied, so that the streak includes this decision.
void ShowDecisionResult(Ref<VehicleController> vehicle, bool approved, bool decisionCorrect);

/// What a correct decision on the vehicle earns at this moment: the less of its wait is left, the more.
int PointsForCorrectDecision(Ref<VehicleController> vehicle);
std::string GetPointsInfoForCorrectDecision(Ref<VehicleController> vehicle);
int GetConsecutiveDecisionsForDisplay();
std::string GetMotivoDenuncia(TipoDenuncia infraction);
std::string BuildDecisionErrorMessage(bool approved, Ref<Denunciable> denunciable);

} // namespace DecisionFeedback

} // namespace Quillmere
