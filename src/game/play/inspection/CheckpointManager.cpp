/*
 * Vehicles announced through VehicleReachedCheckpoint wait in a queue, and OnUpdate takes the
 * front one as the current decision whenever none is open. A decision closes in EndDecision, which
 * is reached from the panel's buttons by way of Decide, from StopDecisionTimer when the current
 * vehicle is settled elsewhere, from OnUpdate when that vehicle no longer awaits a verdict, or
 * from a reset. EndDecision then tries the next vehicle straight away. _isProcessingDecision and
 * _currentVehicle are set and cleared together. With a ModalManager in the scene the queue runs
 * just the same, but the panel stays hidden.
 */
#include "game/play/inspection/CheckpointManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/DebugShapes.h"
#include "engine/ui/Button.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/play/MatchState.h"
#include "game/play/TutorialHooks.h"
#include "game/play/inspection/DecisionButtons.h"
#include "game/play/inspection/DecisionFeedback.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/DecisionRule.h"
#include "game/play/vehicles/papers/Denunciable.h"

namespace Quillmere {

namespace {

constexpr Vec2 kDebugBoxSize{10, 1};

/// False once the vehicle has been judged, has timed out, has crashed or is gone.
bool AwaitsDecision(Ref<VehicleController> vehicle) {
    // The null test comes first, so the members are read only on a vehicle that still exists. The
    // queue filter and the checks on the current vehicle share this one rule.
    return vehicle && !vehicle->hasCompletedCheckpoint && !vehicle->IsCrashedOrTowed();
}

Ref<Button> ButtonIn(Ref<SceneObject> object) {
    // Inactive children are searched too, since a hidden button must still be found and wired.
    return object ? object->GetInChildren<Button>(Search::IncludeInactive) : nullptr;
}

void AddWaitDetails(Json::Members& payload, const VehicleController& vehicle) {
    payload.emplace_back("lane", vehicle.currentLane);
    // A wait that starts later than now counts as 0: at 12 s, a start of 9.5 gives 2.5, and a
    // start of 13 gives 0 rather than -1.
    payload.emplace_back("time_elapsed", std::max(0.0f, Clock().Now() - vehicle.checkpointWaitTime));
    payload.emplace_back("wait_duration", vehicle.checkpointWaitDuration);
}

std::string_view CurrentModeName() {
    const auto modes = Game::GameModeManager::Instance();
    return modes ? PublicName(modes->CurrentMode()) : "Unknown";
}

void TrackDecision(Ref<VehicleController> vehicle, bool approved, bool correct) {
    const std::string_view action = approved ? "approve" : "deny";
    const std::string_view kind = Denunciable::KindNameOf(vehicle);
    Json::Members payload{{"decision", action}, {"correct", correct}};
    AddWaitDetails(payload, *vehicle);
    payload.emplace_back("tipo_denuncia", kind);
    Analytics::Track("checkpoint_decision_made", std::move(payload));

    // Red-light verdicts send a second event that also carries the game mode; for other kinds the
    // general event is enough.
    if (kind != NameOf(TipoDenuncia::SaltarseSemaforo)) return;
    Analytics::Track(
        Analytics::AnalyticsEvents::TrafficLights::ViolationDecision,
        {{"action", action}, {"correct", correct}, {"lane", vehicle->currentLane}, {"mode", CurrentModeName()}});
}

/// Unlike the sheet, the panel counts a correct pass towards the streak.
void ReportDecisionToReputationSystem(Ref<VehicleController> vehicle, bool correct) {
    const auto reputation = ReputationManager::Instance();
    if (!reputation) return;
    // Tested before the excuse, so a wrong verdict on an excused vehicle still counts as
    // incorrect.
    if (!correct) {
        reputation->ReportIncorrectDecision();
    } else if (DecisionRule::IsExcused(vehicle)) {
        reputation->ReportNeutralDecision(DecisionRule::kExcusedReason);
    } else {
        reputation->ReportCorrectDecision();
    }
}

} // namespace

void CheckpointManager::Describe(Schema& schema) {
    schema.Field("decisionTime", decisionTime).Field("autoApprove", autoApprove);
    schema.Field("approveButton", approveButton).Field("denyButton", denyButton).Field("decisionPanel", decisionPanel);
}

void CheckpointManager::OnStart() {
    if (const auto button = ButtonIn(approveButton)) button->onClick.Connect(*this, [this] { ApproveVehicle(); });
    if (const auto button = ButtonIn(denyButton)) button->onClick.Connect(*this, [this] { DenyVehicle(); });
    HidePanel();
}

void CheckpointManager::OnUpdate() {
    if (MatchState::IsPaused() || MatchState::IsOver()) return;
    if (!_isProcessingDecision) {
        ProcessNextVehicle();
    } else if (!AwaitsDecision(_currentVehicle)) {
        EndDecision();
    }
}

void CheckpointManager::OnDrawDebug(DebugShapes& shapes) {
    shapes.Box(Rect::Around(Position(), kDebugBoxSize), Colors::kRed);
}

void CheckpointManager::VehicleReachedCheckpoint(Ref<VehicleController> vehicle) {
    if (!vehicle) return;
    // It is only queued here; ProcessNextVehicle stops it when its turn comes. The same vehicle
    // may enter twice, as EndDecision removes every copy.
    _waitingVehicles.push_back(vehicle);
    Analytics::Track("checkpoint_entered", {{"lane", vehicle->currentLane},
                                            {"wait_min", vehicle->minCheckpointWait},
                                            {"wait_max", vehicle->maxCheckpointWait},
                                            {"has_denuncia", Denunciable::IsReportable(vehicle)},
                                            {"tipo_denuncia", Denunciable::KindNameOf(vehicle)}});
}

void CheckpointManager::ProcessNextVehicle() {
    // Vehicles can be settled while they queue, so those are dropped before the front is read. If
    // none is left, the state stays idle and a later update tries again.
    std::erase_if(_waitingVehicles, std::not_fn(AwaitsDecision));
    if (_waitingVehicles.empty()) return;
    _currentVehicle = _waitingVehicles.front();
    _waitingVehicles.pop_front();
    _isProcessingDecision = true;
    _currentVehicle->StopAtCheckpoint();
    ShowDecisionUI();
}

void CheckpointManager::ShowDecisionUI() {
    if (Find<ModalManager>()) {
        TrackDecisionUiShown("modal");
        return HidePanel();
    }
    for (const Ref<SceneObject>& part : {decisionPanel, approveButton, denyButton}) {
        if (part) part->Show();
    }
    const TutorialHooks& tutorial = TutorialHooks::Current();
    // Each button is shut off when the tutorial demands the opposite verdict.
    SetButtonInteractable(ButtonIn(approveButton), !tutorial.ShouldForceReportOnly(_currentVehicle));
    SetButtonInteractable(ButtonIn(denyButton), !tutorial.ShouldForceApproveOnly(_currentVehicle));
    TrackDecisionUiShown("checkpoint_panel");
}

void CheckpointManager::TrackDecisionUiShown(std::string_view surface) const {
    // The current vehicle has already left the queue, so queue_size counts only those behind it:
    // with three waiting before the pick, it reads 2.
    Json::Members payload{{"queue_size", Count(_waitingVehicles)},
                          {"has_current", static_cast<bool>(_currentVehicle)},
                          {"surface", surface}};
    if (_currentVehicle) AddWaitDetails(payload, *_currentVehicle);
    Analytics::Track("checkpoint_decision_ui_shown", std::move(payload));
}

void CheckpointManager::Decide(bool approved) {
    // The local copy keeps the whole verdict on this vehicle, even if a call on the way ends the
    // decision and clears _currentVehicle.
    const Ref<VehicleController> vehicle = _currentVehicle;
    TutorialHooks& tutorial = TutorialHooks::Current();
    if (!AwaitsDecision(vehicle)) return;
    // ApproveVehicle and DenyVehicle are public, so the tutorial's restriction is enforced here as
    // well as on the buttons.
    if (approved ? tutorial.ShouldForceReportOnly(vehicle) : tutorial.ShouldForceApproveOnly(vehicle)) return;

    vehicle->isInCheckpoint = false;
    // The conditional yields the counter itself, so one of the two rises together with
    // totalDecisions, which GetApprovalRate divides by.
    ++(approved ? approvedVehicles : deniedVehicles);
    ++totalDecisions;
    // Has to run before EndDecision, because the check reads _currentVehicle.
    const bool correct = CheckDecisionCorrectness(approved);
    ReportDecisionToReputationSystem(vehicle, correct);
    vehicle->ResumeFromCheckpoint();
    DecisionFeedback::ShowDecisionResult(vehicle, approved, correct);
    TrackDecision(vehicle, approved, correct);
    if (approved) {
        tutorial.NotifyFirstVehicleApproved(vehicle);
    } else {
        tutorial.NotifySecondVehicleReported(vehicle);
        tutorial.NotifyVehicleReported(vehicle);
    }
    EndDecision();
}

bool CheckpointManager::CheckDecisionCorrectness(bool approved) const {
    return DecisionRule::IsCorrect(_currentVehicle, approved);
}

void CheckpointManager::StopDecisionTimer(Ref<VehicleController> vehicle) {
    if (!vehicle) return;
    // Settling a vehicle that is not current must not close someone else's decision. If it is
    // queued it stays there until ProcessNextVehicle finds that it no longer awaits one.
    if (vehicle != _currentVehicle) return Log::Warning("[Checkpoint] {} no es la decisión en curso", vehicle->Name());
    EndDecision();
}

void CheckpointManager::EndDecision() {
    // A vehicle may have been announced twice, and its release may still be to come.
    std::erase(_waitingVehicles, _currentVehicle);
    _isProcessingDecision = false;
    _currentVehicle = nullptr;
    // Hiding comes before the next pick; the other way round, the panel just opened for the next
    // vehicle would vanish.
    HidePanel();
    ProcessNextVehicle();
}

void CheckpointManager::HidePanel() const {
    if (decisionPanel) decisionPanel->Hide();
}

void CheckpointManager::ResetCheckpointSystem() {
    ResetStatistics();
    // Emptied before EndDecision, which would otherwise take the next waiting vehicle at once.
    _waitingVehicles.clear();
    EndDecision();
}

void CheckpointManager::ResetStatistics() {
    approvedVehicles = 0;
    deniedVehicles = 0;
    totalDecisions = 0;
}

float CheckpointManager::GetApprovalRate() const {
    // 3 approvals in 4 decisions give 75. The casts keep integer division from cutting that to 0,
    // and the test avoids dividing by zero.
    return totalDecisions > 0 ? static_cast<float>(approvedVehicles) / static_cast<float>(totalDecisions) * 100 : 0;
}

void CheckpointManager::DestroyVehicle(Ref<VehicleController> vehicle) {
    if (vehicle) vehicle->Object().Destroy();
}

std::string_view CheckpointManager::GetMotivoDenuncia(TipoDenuncia infraction) {
    // There is no default case, so compilers that check switches can point out an infraction
    // without a text. Values outside the enumeration fall through to the last return.
    switch (infraction) {
        case TipoDenuncia::CircularNoPermitido: return "Circular cuando el tipo de vehículo no puede";
        case TipoDenuncia::Humos: return "Humos";
        case TipoDenuncia::SinMatricula: return "Coche sin matrícula";
        case TipoDenuncia::RevisionCaducada: return "Coche con la revisión caducada";
        case TipoDenuncia::LicenciaCaducada: return "Conductor con licencia caducada";
        case TipoDenuncia::LucesApagadas: return "Conductor con luces apagadas";
        case TipoDenuncia::LucesFundidas: return "Luz fundida";
        case TipoDenuncia::SaltarseSemaforo: return "Saltarse semáforo en rojo";
    }
    return "Motivo desconocido";
}

} // namespace Quillmere
