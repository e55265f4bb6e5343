#pragma once

#include <string>
#include <string_view>

#include "game/foundation/ui/feedback/GameFeedbackUI.h"

namespace Quillmere {

class VehicleController;

/// Puts the events of a match into words and shows them as feedback popups. Any vehicle may be absent, and so may the
/// popups: a request then only logs a warning.
namespace GameFeedbackManager {

void ShowVehicleTimeoutPenalty(Ref<VehicleController> vehicle);
void ShowReputationRecovery();

/// Each penalty names the reputation points that it took, and none when it took none.
void ShowJamPenalty(int pointsTaken);
void ShowCongestionCounter(int remainingSeconds);
/// Leaves a timed top popup alone.
void HideCongestionCounter();
void ShowLaneOvercrowdingPenalty(int lane, int vehicleCount);

void ShowAccidentWarning(int vehicleCount, float graceSeconds);
void ShowAccidentPenalty(int vehicleCount, float accidentSeconds, int pointsTaken);
void ShowTowTruckStarted(int vehicleCount);
void ShowEmergencyVehicleSuccess(Ref<VehicleController> vehicle, float score, float remainingSeconds);
void ShowEmergencyVehicleTimeout(Ref<VehicleController> vehicle, int pointsTaken);

void ShowGenericFeedback(GameFeedbackUI::FeedbackType type, std::string_view title, std::string_view details,
                         std::string_view extraInfo);

std::string GetLocalizedVehicleName(Ref<VehicleController> vehicle);

} // namespace GameFeedbackManager

} // namespace Quillmere
