// A vehicle's wait runs out while the player can only watch.

#include "game/play/vehicles/VehicleController.h"
#include "game/tutorial/SpawnerAPI.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmere::Tutorial {

namespace {

constexpr Card kIntro{"timer_intro", "Atento al temporizador",
                      "Cada vehículo tiene un tiempo de espera. Si se agota, se irá y perderás reputación."};
constexpr Card kLoss{"timeout_loss", "Se te escapó", "El vehículo se fue por agotar el tiempo. Pierdes reputación."};

constexpr float kCountdownSeconds = 3;
/// Long enough for no other vehicle to run out first.
constexpr float kBystanderWaitSeconds = 10;

} // namespace

Routine TutorialManager::StartTimerEscapePhase() {
    SpawnerAPI::ReaffirmSpecialsOff();
    // The local copy stays usable after NotifyVehicleTimeout has cleared the one in _run.
    const auto vehicle = _run.timeoutVehicle = PlaceLoneVehicle(false);
    _run.step = STEP_TIMEOUT_WAIT;

    co_await WaitVehicleAtLine(vehicle);
    co_await ShowPopup(kIntro);
    // Blocked only once the card is closed, so that the player cannot save the vehicle while its
    // countdown runs.
    _run.blockSelection = true;
    // Must come before the restart, as ShouldDisableTimerFor would still answer true for this
    // vehicle.
    _run.timersDisabled.Remove(vehicle);
    vehicle->ForceRestartCheckpointTimer(kCountdownSeconds);

    co_await WaitForStep(STEP_TIMEOUT_DONE);
    co_await ShowPopup(kLoss);
}

void TutorialManager::KeepBystanderWaiting(Ref<VehicleController> arrival) const {
    const bool inLesson = _run.step == STEP_TIMEOUT_WAIT || _run.step == STEP_TIMEOUT_DONE;
    // The lesson's own vehicle is in `timersDisabled` when it arrives and is left alone. A
    // bystander that stops just as the 3 second countdown starts still has 7 seconds left when it
    // ends.
    if (inLesson && !ShouldDisableTimerFor(arrival)) arrival->ForceRestartCheckpointTimer(kBystanderWaitSeconds);
}

void TutorialManager::NotifyVehicleTimeout(Ref<VehicleController> vehicle) {
    // After a defeat, a late timeout must not lift the block that ShowDefeat has set.
    if (!vehicle || vehicle != _run.timeoutVehicle || _run.defeated) return;
    // With the block still set at STEP_TIMEOUT_DONE, ClosePopup would keep the match paused after
    // the loss card.
    _run.blockSelection = false;
    _run.timeoutVehicle = nullptr;
    _run.step = STEP_TIMEOUT_DONE;
}

} // namespace Quillmere::Tutorial
