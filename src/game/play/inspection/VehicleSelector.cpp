/*
 * Reads the presses of each frame, lets the base picker turn them into a vehicle, and drops the
 * selection once that vehicle is no longer in its checkpoint state. Selecting lights the glow,
 * opens the sheet and reports both the lane and the papers to analytics. DeselectVehicle is the
 * counterpart that restores the glow and, if asked, closes the sheet.
 */
#include "game/play/inspection/VehicleSelector.h"

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/play/MatchState.h"
#include "game/play/TutorialHooks.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/Denunciable.h"

namespace Quillmere {

void VehicleSelector::OnUpdate() {
    const auto sheet = Find<ModalManager>();
    // An open sheet also holds back the state check below, so a vehicle that leaves the checkpoint
    // meanwhile is let go here only after the sheet has closed.
    if (MatchState::IsPaused() || MatchState::IsHudPaused() || (sheet && sheet->isModalOpen)) return;
    PollTouch();
    PollMouse();
    if (selectedVehicle && selectedVehicle->currentState != VehicleController::VehicleState::InCheckpoint) {
        DeselectVehicle(true);
    }
}

void VehicleSelector::HandleTouch(Vec2 screenPosition) {
    if (TutorialHooks::Current().IsSelectionBlockedNow() || Interface().HitAt(screenPosition)) return;
    VehiclePicker::HandleTouch(screenPosition);
}

void VehicleSelector::SelectVehicle(Ref<VehicleController> vehicle) {
    // Tapping the vehicle already selected keeps its glow and opens the sheet again, while another
    // vehicle, or null, first releases the old one.
    if (selectedVehicle != vehicle) DeselectVehicle(true);
    if (!vehicle) return;
    selectedVehicle = vehicle;
    if (const auto glow = vehicle->Get<VehicleGlowController>()) glow->SetSelectedGlowColor();

    const auto sheet = Find<ModalManager>();
    if (!sheet) return Log::Warning("[VehicleSelector] No se encontró ModalManager");
    sheet->OpenModal(vehicle);
    Analytics::TrackNavigation("open_modal", "vehicle_modal",
                               {{"lane", vehicle->currentLane},
                                {"has_denuncia", Denunciable::IsReportable(vehicle)},
                                {"tipo_denuncia", Denunciable::KindNameOf(vehicle)}});
}

void VehicleSelector::DeselectVehicle(bool closeModal) {
    // Emptied before the calls below, so that a nested call made while the sheet closes finds
    // nothing and returns.
    const Ref<VehicleController> vehicle = std::exchange(selectedVehicle, nullptr);
    if (!vehicle) return;
    if (const auto glow = vehicle->Get<VehicleGlowController>()) glow->RestoreNormalGlowColor();
    if (const auto sheet = Find<ModalManager>(); sheet && closeModal) sheet->CloseModal();
}

} // namespace Quillmere
