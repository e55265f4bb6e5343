// The welcome, a clean vehicle to let through, and a smoking one to report.

#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/vehicles/HumoParticulas.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/TipoDenuncia.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmere::Tutorial {

namespace {

constexpr Card kWelcome{"welcome", "¡Bienvenido a Quillmere!",
                        "Arranca tu historia como controlador de tráfico. ¡Vamos a aprender lo básico con energía!"};
constexpr Card kMission{
    "mission", "Tu misión",
    "Eres el controlador del checkpoint. Revisa cada vehículo y decide si puede pasar o debe ser denunciado."};
constexpr Card kFirstVehicleIncoming{"first_vehicle", "Tu primer vehículo",
                                     "Va a llegar un vehículo por el carril central y se detendrá en el checkpoint."};
constexpr Card kTapToInspect{"tap_to_inspect", "Inspecciona el vehículo",
                             "Cuando esté parado en el checkpoint, tócalo para abrir su ficha y revisarlo."};
constexpr Card kVehicleSheet{
    "sheet", "La ficha",
    "Verás los datos del vehículo y del conductor. Abajo están los botones de Dejar pasar y Denunciar."};
constexpr Card kCongratFirstPass{"congrats_first_pass", "¡Bien hecho!",
                                 "Has dejado pasar tu primer vehículo revisado."};
constexpr Card kSometimesReport{"sometimes_report", "A veces hay que denunciar",
                                "El siguiente vehículo está cometiendo una infracción."};
constexpr Card kSmokeInfraction{"smoke_infraction", "Infracción por humos",
                                "Este vehículo emite humos: debes denunciarlo cuando abras su ficha."};
constexpr Card kCongratFirstReport{"congrats_first_report", "¡Primera denuncia!",
                                   "Has denunciado correctamente tu primer vehículo."};

} // namespace

// Skipping from the first card ends the run and stops this routine, so the mission card does not
// follow.
Routine TutorialManager::ShowWelcome() {
    co_await ShowPopup(kWelcome, [this] { SkipTutorial(); });
    co_await ShowPopup(kMission);
}

// The script waits on steps that the hooks set: NoteOpeningArrival when the vehicle stops,
// NotifyFirstVehicleApproved when it is let through. It reads `_run.firstVehicle` afresh after
// each wait, since a substitute may have taken the part.
Routine TutorialManager::TeachFirstPass() {
    co_await ShowPopup(kFirstVehicleIncoming);
    _run.firstVehicle = PlaceLoneVehicle(false);
    // NoteOpeningArrival moves on to STEP_FIRST_IN_CHECKPOINT from this step alone.
    _run.step = STEP_EXPECT_FIRST;

    co_await WaitForStep(STEP_FIRST_IN_CHECKPOINT);
    _run.approveOnlyVehicles.Add(_run.firstVehicle);
    co_await ShowPopup(kTapToInspect);
    // From now on, opening the sheet first brings up the card from SheetExplanation, through
    // ShouldShowPreSheetPopup and ShowPreSheetPopup.
    _run.preSheetDue.Add(_run.firstVehicle);

    co_await WaitForStep(STEP_FIRST_APPROVED);
    // Approval comes before the vehicle has left, so the praise waits until it is gone from the
    // road.
    co_await WaitVehicleDestroyed(_run.firstVehicle);
    co_await ShowPopup(kCongratFirstPass);
}

Routine TutorialManager::TeachFirstReport() {
    co_await ShowPopup(kSometimesReport);
    // Lets NoteOpeningArrival choose a substitute if the placement below gives null. Set any
    // earlier, it would turn a vehicle that stops during the first lesson into the second one.
    _run.wantSecondVehicleDenounceable = true;
    _run.secondVehicle = PlaceLoneVehicle(true);

    co_await WaitForStep(STEP_SECOND_IN_CHECKPOINT);
    _run.reportOnlyVehicles.Add(_run.secondVehicle);
    co_await ShowPopup(kSmokeInfraction);

    co_await WaitForStep(STEP_SECOND_REPORTED);
    co_await ShowPopup(kCongratFirstReport);
}

// Gives ShowPreSheetPopup the card for the first vehicle; others get theirs from HintFor.
Card TutorialManager::SheetExplanation() {
    return kVehicleSheet;
}

/// When a lesson could not place its vehicle, the first one to stop is given the part.
void TutorialManager::NoteOpeningArrival(Ref<VehicleController> vehicle) {
    // The step is tested too, because `firstVehicle` is null again once that vehicle has driven
    // off, and it must not be replaced then.
    if (!_run.firstVehicle && _run.step <= STEP_EXPECT_FIRST) {
        _run.firstVehicle = vehicle;
        _run.timersDisabled.Add(vehicle);
        // The substitute is already at the line, so listing it in `timersDisabled` is not enough
        // for a countdown that has begun. The lines below take away its infraction and its smoke,
        // to match what PlaceLoneVehicle(false) asks for.
        vehicle->CancelCheckpointTimer();
        VehicleSpawner::ConfigureDenunciable(vehicle->Object(), false, std::nullopt);
        if (const auto smoke = vehicle->Get<HumoParticulas>()) smoke->Destroy();
    } else if (!_run.secondVehicle && _run.wantSecondVehicleDenounceable) {
        _run.secondVehicle = vehicle;
        // Smoke is the infraction that the lesson's card tells the player to report.
        VehicleSpawner::ConfigureDenunciable(vehicle->Object(), true, TipoDenuncia::Humos);
    }

    // Each arrival counts from one exact step, 1 to 2 here and 3 to 4 below, so a repeated call
    // cannot set the run back.
    if (vehicle == _run.firstVehicle && _run.step == STEP_EXPECT_FIRST) _run.step = STEP_FIRST_IN_CHECKPOINT;
    if (vehicle == _run.secondVehicle && _run.step == STEP_FIRST_APPROVED) _run.step = STEP_SECOND_IN_CHECKPOINT;
}

void TutorialManager::NotifyFirstVehicleApproved(Ref<VehicleController> vehicle) {
    // The null test matters: once the first vehicle is gone, a null argument would equal the null
    // reference and reset the step.
    if (vehicle && vehicle == _run.firstVehicle) _run.step = STEP_FIRST_APPROVED;
}

void TutorialManager::NotifySecondVehicleReported(Ref<VehicleController> vehicle) {
    if (!vehicle || vehicle != _run.secondVehicle) return;
    // The reported vehicle soon leaves and its reference turns null. Were the flag still set, the
    // next vehicle to stop would be made reportable and take its place.
    _run.wantSecondVehicleDenounceable = false;
    _run.step = STEP_SECOND_REPORTED;
}

} // namespace Quillmere::Tutorial
