/*
 * Draws one countdown and applies its ending: points or a reputation report, an analytics event,
 * and a last change to the label. The owner lowers RemainingTime and picks the outcome; the
 * outcome methods don't check whether another has already run. Calls to the score, reputation and
 * popup managers go through GuardedStep, each with its own error message.
 */
#include "game/play/emergencies/EmergencyTimerData.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/GuardedStep.h"
#include "engine/ui/Text.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/ui/CountdownColor.h"
#include "game/play/feedback/GameFeedbackManager.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/inspection/ScoreManager.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

constexpr float kSuccessPoints = 15;
constexpr float kSuccessPointsPerSecond = 4;
constexpr float kCheckpointPoints = 10;
constexpr float kCheckpointPointsPerSecond = 3;

} // namespace

// The name is kept as text so that logs and events can still use it once the vehicle is gone. The
// type is qualified because the member called VehicleController hides it inside the class.
EmergencyTimerData::EmergencyTimerData(Ref<Quillmere::VehicleController> vehicle, Ref<Text> timerText,
                                       float initialTime)
    : VehicleController(vehicle),
      TimerText(timerText),
      RemainingTime(initialTime),
      InitialTime(initialTime),
      vehicleName(vehicle ? vehicle->Name() : "") {
    Log::Info("[EmergencyTimerData] Timer inicializado para {}: {:.1f}s", vehicleName, initialTime);
}

// With 5 seconds left this gives 5 * 4 + 15 = 35. Time below zero counts as zero, so a vehicle
// that has passed gets at least 15.
float EmergencyTimerData::SuccessReward(float remainingSeconds) {
    return std::max(0.0f, remainingSeconds) * kSuccessPointsPerSecond + kSuccessPoints;
}

// With 5 seconds left this gives 5 * 3 + 10 = 25, and never less than 10.
float EmergencyTimerData::CheckpointReward(float remainingSeconds) {
    return std::max(0.0f, remainingSeconds) * kCheckpointPointsPerSecond + kCheckpointPoints;
}

void EmergencyTimerData::UpdateDisplay() {
    if (!TimerText) {
        Log::Warning("[EmergencyTimerData] UpdateDisplay llamado pero TimerText es null");
        return;
    }
    const Color color = CountdownColor(RemainingTime);
    TimerText->SetDecimal(RemainingTime, 1);
    TimerText->color = color;

    // Logs the first draw and jumps of more than a second: 9.0 to 8.9 is silent, 9.0 to 7.5 is
    // logged.
    const bool jumped = LastDisplayedTime < 0 || std::abs(LastDisplayedTime - RemainingTime) > 1;
    Log::InfoIf(jumped, "[EmergencyTimerData] Display actualizado para {}: {:.1f}s, color: ({:.2f}, {:.2f}, {:.2f})",
                vehicleName, RemainingTime, color.r, color.g, color.b);
    // Has to come after the jump test, which needs the previous value. The manager's redraw test
    // compares against it too.
    LastDisplayedTime = RemainingTime;
}

void EmergencyTimerData::HideTimerUI() const {
    if (!TimerText) return;
    // Hides the parent, so that whatever surrounds the text goes with it. A text without a parent
    // stays visible.
    if (const auto label = TimerText->Object().Parent()) label->Hide();
}

void EmergencyTimerData::OnSuccess() const {
    const float reward = SuccessReward(RemainingTime);
    // Only the awarded score is rounded: 2.3 seconds left give 24.2, so 24 points are awarded
    // while the event carries 24.2.
    GuardedStep("[EmergencyTimer] Error otorgando puntuación", [&] { ScoreManager::Award(RoundToInt(reward)); });
    GuardedStep("[EmergencyTimer] Error mostrando popup de éxito",
                [&] { GameFeedbackManager::ShowEmergencyVehicleSuccess(VehicleController, reward, RemainingTime); });
    Analytics::Track("emergency_vehicle_success", {{"result", "success"},
                                                   {"score", reward},
                                                   {"time_remaining", RemainingTime},
                                                   {"vehicle_name", vehicleName},
                                                   {"lane", Lane()},
                                                   {"initial_time", InitialTime}});
    HideTimerUI();
}

void EmergencyTimerData::OnExpired(int reportedPenalty) const {
    // The popup shows what ReputationManager says it took, while reportedPenalty goes only into
    // the event. Without that manager this stays 0.
    int taken = 0;
    if (const auto reputation = ReputationManager::Instance()) {
        GuardedStep("[EmergencyTimer] Error aplicando penalización",
                    [&] { taken = reputation->ReportVehicleTimeout(VehicleController); });
    }
    GuardedStep("[EmergencyTimer] Error mostrando popup de timeout",
                [&] { GameFeedbackManager::ShowEmergencyVehicleTimeout(VehicleController, taken); });
    Analytics::Track("emergency_vehicle_timeout", {{"result", "timeout"},
                                                   {"penalty_applied", reportedPenalty},
                                                   {"vehicle_name", vehicleName},
                                                   {"lane", Lane()},
                                                   {"initial_time", InitialTime}});
    // Unlike the other outcomes, this leaves the label visible. Zero is written directly because
    // RemainingTime may already be negative.
    if (TimerText) {
        TimerText->SetDecimal(0, 1);
        TimerText->color = Colors::kRed;
    }
}

void EmergencyTimerData::OnCheckpointReached() const {
    const float reward = CheckpointReward(RemainingTime);
    GuardedStep("[EmergencyTimer] Error otorgando puntuación checkpoint",
                [&] { ScoreManager::Award(RoundToInt(reward)); });
    Analytics::Track(Analytics::AnalyticsEvents::Specials::AutoPass, {{"result", "success"},
                                                                      {"score", reward},
                                                                      {"time_remaining", RemainingTime},
                                                                      {"vehicle", vehicleName},
                                                                      {"lane", Lane()}});
    HideTimerUI();
    // Comes last, after Lane has been read for the event, so the lane sent is the one the vehicle
    // stopped in.
    if (VehicleController) VehicleController->ResumeFromCheckpoint();
}

// In the events, -1 stands for a vehicle that is absent.
int EmergencyTimerData::Lane() const {
    return VehicleController ? VehicleController->currentLane : -1;
}

} // namespace Quillmere
