// Three vehicles at once, each with something else wrong in its papers.

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/Denunciable.h"
#include "game/tutorial/SpawnerAPI.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmere::Tutorial {

namespace {

constexpr Card kIntro{"three_cases_intro", "Tres casos a la vez",
                      "Llegarán tres vehículos a la vez. Debes denunciar: izq=Revisión caducada, centro=Sin matrícula, "
                      "dcha=Licencia caducada."};
constexpr Card kOtherHint{"case_hint", "Revisa este dato",
                          "Este vehículo comete una infracción concreta. Observa el campo resaltado."};

struct Case {
    SpawnerAPI::Lane lane;
    TipoDenuncia infraction;
    Card hint;
};

// This table drives the whole lesson: TrySpawnThreeCases places one vehicle per row, HintFor finds
// a row by its infraction, and the phase ends when the reports reach the number of rows. A fourth
// row would therefore call for a fourth report. Infractions must differ between rows, since
// HintFor stops at the first match.
constexpr std::array kCases{
    Case{SpawnerAPI::kLeft,
         TipoDenuncia::RevisionCaducada,
         {"hint_revision", "Revisión caducada", "La fecha de la revisión está caducada."}},
    Case{SpawnerAPI::kCentre,
         TipoDenuncia::SinMatricula,
         {"hint_plate", "Sin matrícula", "Falta la matrícula en la ficha."}},
    Case{SpawnerAPI::kRight,
         TipoDenuncia::LicenciaCaducada,
         {"hint_license", "Licencia caducada", "La licencia del conductor está caducada."}},
};

} // namespace

Routine TutorialManager::StartThreeInfractionsPhase() {
    SpawnerAPI::ReaffirmSpecialsOff();
    co_await ShowPopup(kIntro);
    TrySpawnThreeCases();
    _run.step = STEP_THREE_CASES;
    co_await Until([this] { return _run.threeCaseReportedCount >= Count(kCases); });
}

void TutorialManager::TrySpawnThreeCases() {
    SpawnerAPI::StopSpawning();
    for (const Case& next : kCases) {
        // The lane is cleared before its vehicle is spawned. After the spawn, the same call would
        // be aimed at the new vehicle's own lane.
        SpawnerAPI::ClearLane(next.lane);
        const auto vehicle = SpawnerAPI::SpawnWithType(next.lane, next.infraction);
        // Each vehicle goes into four sets, and NotifyVehicleReported takes it out of the same
        // four. A set added here needs its removal there.
        _run.threeCaseVehicles.Add(vehicle);
        _run.reportOnlyVehicles.Add(vehicle);
        _run.timersDisabled.Add(vehicle);
        _run.preSheetDue.Add(vehicle);
    }
}

// A vehicle without Denunciable, or with an infraction that is not in the table, gets the general
// hint.
Card TutorialManager::HintFor(const VehicleController& vehicle) {
    const auto offence = vehicle.Get<Denunciable>();
    for (const Case& known : kCases) {
        if (offence && offence->denunciaAsignada == known.infraction) return known.hint;
    }
    return kOtherHint;
}

void TutorialManager::NotifyVehicleReported(Ref<VehicleController> vehicle) {
    // Remove doubles as the test: it fails for a vehicle outside this lesson and for one already
    // reported, so each of the three counts once.
    if (!_run.threeCaseVehicles.Remove(vehicle)) return;
    _run.reportOnlyVehicles.Remove(vehicle);
    _run.timersDisabled.Remove(vehicle);
    _run.preSheetDue.Remove(vehicle);
    ++_run.threeCaseReportedCount;
    Log::Info("[Tutorial] Vehículo {} denunciado y removido de referencias. Casos completados: {}/3", vehicle->Name(),
              _run.threeCaseReportedCount);
}

} // namespace Quillmere::Tutorial
