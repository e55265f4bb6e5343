// The player is made to let an offender through, and sees what that costs.

#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/ui/TutorialPopupBuilder.h"
#include "game/tutorial/SpawnerAPI.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmere::Tutorial {

namespace {

constexpr Card kIntro{
    "wrong_decision_intro", "Decisiones erróneas",
    "Ahora verás un vehículo denunciable, pero sólo podrás dejarlo pasar para aprender el coste de un error."};
constexpr Card kArrival{
    "wrong_decision_forced", "Vamos a forzar un error",
    "Este vehículo es denunciable, pero en esta ocasión sólo podrás dejarlo pasar. Observa cómo afecta a tu "
    "reputación."};
constexpr Card kCost{"wrong_decision_cost", "Coste de un error",
                     "Dejar pasar a un infractor te hace perder reputación. ¡Atento a los detalles!"};
constexpr Card kOtherLosses{
    "other_losses", "Otras pérdidas de reputación",
    "También perderás reputación si un vehículo se escapa por tiempo o si hay atasco en un carril."};

void TrackArrivalCard(std::string_view result) {
    Analytics::Track("tutorial_wrong_decision_arrival", {{"result", result}});
}

} // namespace

// The phase moves through two steps. STEP_WRONG_DECISION is set here, and STEP_WRONG_DECISION_POST
// by NotifyVehicleApproved when the player lets this vehicle pass; that change releases the wait
// for the cost card.
Routine TutorialManager::StartWrongDecisionPhase() {
    SpawnerAPI::ReaffirmSpecialsOff();
    co_await ShowPopup(kIntro);
    _run.wrongDecisionVehicle = PlaceLoneVehicle(true);
    _run.approveOnlyVehicles.Add(_run.wrongDecisionVehicle);
    // This must be set before the player can approve the vehicle, because NotifyVehicleApproved
    // ignores approvals in any other step, and the wait for STEP_WRONG_DECISION_POST would then go
    // on.
    _run.step = STEP_WRONG_DECISION;

    co_await WaitVehicleAtLine(_run.wrongDecisionVehicle);
    ShowWrongDecisionForcedArrivalPopup();

    co_await WaitForStep(STEP_WRONG_DECISION_POST);
    co_await ShowPopup(kCost);
    co_await WaitVehicleDestroyed(_run.wrongDecisionVehicle);
    co_await ShowPopup(kOtherLosses);
}

/// The match runs on under this card, and the script does not wait for it: the vehicle can be reached past its edge.
void TutorialManager::ShowWrongDecisionForcedArrivalPopup() {
    // The handler is tracked separately from the showing: "shown" is sent at once, "continue" only
    // if the player dismisses the card that way.
    BuildPopup(kArrival)->onContinue = [] { TrackArrivalCard("continue"); };
    TrackArrivalCard("shown");
}

void TutorialManager::NotifyVehicleApproved(Ref<VehicleController> vehicle) {
    // Only the lesson's own vehicle counts, and only once: the step changes below, so a repeated
    // notice stops here.
    if (_run.step != STEP_WRONG_DECISION || !vehicle || vehicle != _run.wrongDecisionVehicle) return;
    _run.approveOnlyVehicles.Remove(vehicle);
    _run.timersDisabled.Remove(vehicle);
    _run.step = STEP_WRONG_DECISION_POST;
}

} // namespace Quillmere::Tutorial
