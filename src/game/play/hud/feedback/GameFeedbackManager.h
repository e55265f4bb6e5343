#pragma once

#include <string>
#include <string_view>

#include "game/foundation/ui/feedback/GameFeedbackUI.h"

namespace Quillmere {

class Denunciable;
class VehicleController;
enum class TipoDenuncia;

/// Puts the events of a match into words and shows them as feedback popups. Any vehicle may be absent, and so may the
/// popups: a request then only logs a warning.
namespace GameFeedbackManager {

inline constexpr int BASE_POINTS = 10;

/// Call it after reputation has been applied, so that the streak includes this decision.
void ShowDecisionResult(Ref<VehicleController> vehicle, bool approved, bool decisionCorrect);
void ShowVehicleTimeoutPenalty(Ref<VehicleController> vehicle);
void ShowReputationRecovery();

void ShowJamPenalty();
void ShowCongestionCounter(int remainingSeconds);
/// Leaves a timed top popup alone.
void HideCongestionCounter();
void ShowLaneOvercrowdingPenalty(int lane, int vehicleCount);

void ShowAccidentWarning(int vehicleCount, float graceSeconds);
void ShowAccidentPenalty(int vehicleCount, float accidentSeconds);
void ShowTowTruckStarted(int vehicleCount);
void ShowEmergencyVehicleSuccess(Ref<VehicleController> vehicle, float score, float remainingSeconds);
void ShowEmergencyVehicleTimeout(Ref<VehicleController> vehicle);

void ShowGenericFeedback(GameFeedbackUI::FeedbackType type, std::string_view title, std::string_view details,
                         std::string_view extraInfo);

/// What a correct decision on the vehicle earns at this moment: the less of its wait is left, the more.
int PointsForCorrectDecision(Ref<VehicleController> vehicle);
std::string GetPointsInfoForCorrectDecision(Ref<VehicleController> vehicle);
int GetConsecutiveDecisionsForDisplay();
std::string GetMotivoDenuncia(TipoDenuncia infraction);
std::string BuildDecisionErrorMessage(bool approved, Ref<Denunciable> denunciable);
std::string GetLocalizedVehicleName(Ref<VehicleController> vehicle);

} // namespace GameFeedbackManager

} // namespace Quillmere
