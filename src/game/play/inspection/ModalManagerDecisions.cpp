// What the sheet's buttons do.

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/play/TutorialHooks.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/inspection/CheckpointManager.h"
#include "game/play/inspection/DecisionButtons.h"
#include "game/play/inspection/DecisionFeedback.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/inspection/ScoreManager.h"
#include "game/play/inspection/VehicleSelector.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/DecisionRule.h"
#include "game/play/vehicles/papers/Denunciable.h"
#include "game/play/vehicles/papers/VehicleData.h"
#include "game/progression/missions/MissionsService.h"
#include "game/progression/stats/StatsBootstrap.h"

namespace Quillmere {

namespace {

VehicleGlowController::DecisionOutcome OutcomeOf(bool approved, bool correct) {
    using enum VehicleGlowController::DecisionOutcome;
    // The glow shows both the verdict and whether it was right: a report that was justified gives
    // DeniedCorrect, an unjustified one DeniedIncorrect.
    if (approved) return correct ? ApprovedCorrect : ApprovedIncorrect;
    return correct ? DeniedCorrect : DeniedIncorrect;
}

void ApplyToReputation(bool approved, bool correct, bool neutral) {
    const auto reputation = ReputationManager::Instance();
    if (!reputation) return Log::Error("[Modal] No se encontró ReputationManager");
    // The order of the tests matters: a wrong verdict comes before everything else. Among the
    // correct ones, an excused pass is recorded as neutral, an ordinary pass counts for missions
    // alone, and only a report reaches ReportCorrectDecision and the stats.
    if (!correct) {
        reputation->ReportIncorrectDecision();
    } else if (neutral) {
        reputation->ReportNeutralDecision(DecisionRule::kExcusedReason);
    } else if (approved) {
        Missions::MissionsService::NotifyCorrectDecision();
    } else {
        reputation->ReportCorrectDecision();
        Stats::Track(Stats::GameEventNames::CorrectReport);
        Missions::MissionsService::NotifyCorrectReport();
    }
}

void NotifyTicketIssued(const VehicleController& vehicle) {
    const auto papers = vehicle.Get<VehicleData>();
    const auto record = vehicle.Get<Denunciable>();
    // Papers and record are both optional. The mission service hears of the ticket either way,
    // with an empty model or violation where one is missing.
    const std::string_view model = papers ? papers->GetModel() : std::string_view();
    const std::string_view violation = record && record->denunciaAsignada ? NameOf(*record->denunciaAsignada) : "";
    Missions::MissionsService::NotifyTicketIssued(model, violation);
}

void NotifyTutorial(Ref<VehicleController> vehicle, bool approved) {
    TutorialHooks& tutorial = TutorialHooks::Current();
    if (approved) {
        tutorial.NotifyFirstVehicleApproved(vehicle);
        tutorial.NotifyVehicleApproved(vehicle);
    } else {
        tutorial.NotifySecondVehicleReported(vehicle);
        tutorial.NotifyVehicleReported(vehicle);
    }
    // The flag is turned round: this hook is told whether the vehicle was reported, so a pass
    // arrives as false.
    tutorial.NotifyTrafficLightDecision(vehicle, !approved);
}

} // namespace

void ModalManager::WireButtons() {
    // An authored sheet may lack a button. That is logged, and the other one still works.
    if (reportButton) reportButton->onClick.Connect(*this, [this] { OnReportButtonClicked(); });
    if (passButton) passButton->onClick.Connect(*this, [this] { OnPassButtonClicked(); });
    Log::WarningIf(!reportButton || !passButton, "[Modal] Falta un botón de decisión");
}

void ModalManager::Decide(bool approved) {
    // Held locally because closing the sheet clears currentSelectedVehicle, and the popup and the
    // notifications must all speak of the vehicle that was judged.
    const Ref<VehicleController> vehicle = currentSelectedVehicle;
    const Ref<Button> button = approved ? passButton : reportButton;
    // The click methods are public, so a button disabled by the tutorial blocks its verdict here
    // too. A missing button does not block it.
    if (!vehicle || (button && !button->interactable)) return;

    const bool correct = CheckDecisionCorrectness(vehicle, approved);
    Log::InfoIf(debugLogs, "[Modal] {}: aprobado {}, correcto {}", vehicle->Name(), approved, correct);
    ApplyDecisionEffects(vehicle, approved, correct);
    DecisionFeedback::ShowDecisionResult(vehicle, approved, correct);
    if (correct && !approved) Guarded([&] { NotifyTicketIssued(*vehicle); });
    Guarded([&] { NotifyTutorial(vehicle, approved); });
    CloseModal();
}

void ModalManager::OnCloseModalButtonClicked() {
    // Clears the selection whatever it holds; CloseModal by itself deselects only the vehicle on
    // the sheet.
    if (const auto selector = Find<VehicleSelector>()) selector->DeselectVehicle(false);
    CloseModal();
    Analytics::TrackNavigation("close_modal", "vehicle_modal");
}

bool ModalManager::CheckDecisionCorrectness(Ref<VehicleController> vehicle, bool approved) {
    return DecisionRule::IsCorrect(vehicle, approved);
}

void ModalManager::ApplyDecisionEffects(Ref<VehicleController> vehicle, bool approved, bool decisionCorrect) {
    if (!vehicle) return;
    // Only a pass can be neutral. A report on an excused vehicle is treated like any other, by
    // whether it was correct.
    const bool neutral = approved && DecisionRule::IsExcused(vehicle);
    ApplyToReputation(approved, decisionCorrect, neutral);
    // The points depend on the wait still left, so they are worked out before the vehicle is
    // released: 5.5 s left earns 15, and a neutral pass earns nothing.
    if (decisionCorrect && !neutral) ScoreManager::Award(DecisionFeedback::PointsForCorrectDecision(vehicle));
    // Closes the checkpoint's open decision so that its queue moves on. If this vehicle is not the
    // current one there, the call only logs a warning.
    if (const auto checkpoint = Find<CheckpointManager>()) checkpoint->StopDecisionTimer(vehicle);
    if (!vehicle) return; // the tutorial may have cleared the road
    vehicle->ResumeFromCheckpoint();
    if (const auto glow = vehicle->Get<VehicleGlowController>())
        glow->SetDecisionOutcome(OutcomeOf(approved, decisionCorrect));
}

void ModalManager::TryApplyTutorialButtonForcing(Ref<VehicleController> vehicle) const {
    const TutorialHooks& tutorial = TutorialHooks::Current();
    const bool hasChoice = passButton && reportButton;
    // Forcing needs both buttons, since disabling the only one present would leave no way to
    // decide. If the tutorial asks for both restrictions, approve-only wins, so one button stays
    // usable.
    const bool approveOnly = hasChoice && tutorial.ShouldForceApproveOnly(vehicle);
    const bool reportOnly = hasChoice && !approveOnly && tutorial.ShouldForceReportOnly(vehicle);
    SetButtonInteractable(passButton, !reportOnly);
    SetButtonInteractable(reportButton, !approveOnly);
}

} // namespace Quillmere
