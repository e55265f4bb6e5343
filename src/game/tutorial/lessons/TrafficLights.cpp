// The lights and their colours, then a vehicle that runs a red one. Here the player decides alone.

#include "engine/Engine.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/play/traffic/lights/TrafficLightsUIBinder.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/VehicleData.h"
#include "game/tutorial/SpawnerAPI.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmere::Tutorial {

namespace {

namespace Events = Analytics::AnalyticsEvents::TrafficLights;
using Game::GameModeManager;
using Light = TrafficLightManager::TLState;

constexpr Card kIntro{"traffic_lights_intro", "Semáforos",
                      "Ahora los carriles tienen semáforos. Aprende cómo funcionan."};
constexpr Card kStates{"traffic_lights_states", "Estados del semáforo",
                       "Los semáforos cambian: Verde (puede pasar), Ámbar (precaución), Rojo (debe detenerse)."};
constexpr Card kDemo{"traffic_lights_demo", "Observa el cambio",
                     "Mira cómo cambia el semáforo del carril central: Verde → Ámbar → Rojo."};
constexpr Card kInstinct{
    "traffic_lights_instinct", "¡Confía en tu instinto!",
    "Ahora aparecerá un vehículo. Fíjate en el semáforo y confía en tu instinto para decidir si comete una "
    "infracción."};
constexpr Card kCorrect{"traffic_lights_decision_correct", "¡Correcto!",
                        "Bien hecho. Identificaste correctamente la infracción de semáforo."};
constexpr Card kWrong{"traffic_lights_decision_wrong", "Error",
                      "El vehículo cruzó en rojo y debía ser denunciado. ¡Atento a los semáforos!"};

// With amber and red below, the demonstration lasts 1.5 + 1.5 + 1 = 4 seconds.
constexpr float kDemoGreenSeconds = 1.5f;
constexpr float kDemoAmberSeconds = 1.5f;
constexpr float kDemoRedSeconds = 1;

// A match is begun only when none is running, so a lesson entered in mid-match keeps the one it
// has. Without a TrafficLightManager this logs a warning, and the lesson still goes on.
void SwitchLightsOn() {
    if (const auto modes = GameModeManager::Instance(); modes && !modes->IsInMatch()) modes->BeginMatch();
    const auto lights = TrafficLightManager::Instance();
    if (!lights) return Log::Warning("[Tutorial] TrafficLightManager.Instance es null!");
    lights->SetTutorialModeEnabled(true);
}

// Does nothing when there is no TrafficLightManager, so callers need not test for one.
void ForceCentreLight(Light state) {
    if (const auto lights = TrafficLightManager::Instance()) lights->ForceTrafficLightState(SpawnerAPI::kCentre, state);
}

Routine TrafficLightDemoCycle() {
    // Without lights there is nothing to watch, so the cycle ends at once instead of holding the
    // player for its 4 seconds.
    if (!TrafficLightManager::Instance()) co_return;
    ForceCentreLight(Light::Green);
    co_await RealSeconds(kDemoGreenSeconds);
    ForceCentreLight(Light::Amber);
    co_await RealSeconds(kDemoAmberSeconds);
    ForceCentreLight(Light::Red);
    co_await RealSeconds(kDemoRedSeconds);
}

} // namespace

// The lights are switched on before the first card, and the centre one is forced only after the
// three cards that explain it. From there the lesson depends on two other methods:
// SpawnViolatorVehicleForTrafficLight places the offender, and NotifyTrafficLightDecision records
// what the player did with it.
Routine TutorialManager::StartTrafficLightTutorial() {
    SpawnerAPI::StopSpawning();
    SwitchLightsOn();
    Analytics::Track(Events::TutorialStart, {{"result", "started"}, {"step", int{_run.step}}});
    co_await ShowPopup(kIntro);
    Analytics::Track(Events::TutorialStatesExplained, {{"result", "shown"}});
    co_await ShowPopup(kStates);
    co_await ShowPopup(kDemo);
    co_await TrafficLightDemoCycle();

    co_await ShowPopup(kInstinct);
    // With no vehicle no decision could arrive, and the wait below would never end, so the
    // tutorial is finalized here instead.
    if (!SpawnViolatorVehicleForTrafficLight()) co_return co_await FinalizeTutorialAndReturnToMenu();
    // The field is an optional: empty means undecided. Letting the vehicle through stores false,
    // which has a value and so ends the wait just as a report does; the value then picks the card.
    co_await Until([this] { return _run.violatorWasReported.has_value(); });
    co_await ShowPopup(*_run.violatorWasReported ? kCorrect : kWrong);
    FinishTrafficLightTutorial();
}

bool TutorialManager::SpawnViolatorVehicleForTrafficLight() {
    // The demonstration leaves this light red too, but forcing it here keeps the offence true
    // without relying on what ran before.
    ForceCentreLight(Light::Red);
    _run.trafficLightViolatorVehicle = SpawnerAPI::SpawnWithType(SpawnerAPI::kCentre, TipoDenuncia::SaltarseSemaforo);
    _run.timersDisabled.Add(_run.trafficLightViolatorVehicle);
    if (_run.trafficLightViolatorVehicle) return true;

    // The log tells two failures apart: the spawner is there but gave no vehicle, or there is no
    // spawner at all.
    Log::Error("[Tutorial] Error: {}", SpawnerAPI::IsAvailable() ? "No se pudo spawner vehículo infractor de semáforo"
                                                                 : "SpawnerAPI no encontrado para vehículo infractor");
    return false;
}

// Takes the first decision on the offender and ignores those on other vehicles. Storing it in
// violatorWasReported is what lets StartTrafficLightTutorial go on.
void TutorialManager::NotifyTrafficLightDecision(Ref<VehicleController> vehicle, bool wasReported) {
    // The null test matters once the decision is in: the field is then null, and a null vehicle
    // would compare equal to it.
    if (!vehicle || vehicle != _run.trafficLightViolatorVehicle) return;
    // Clearing the field makes a second notice for the same vehicle fail the test above, so the
    // decision is neither overwritten nor tracked twice.
    _run.trafficLightViolatorVehicle = nullptr;
    _run.violatorWasReported = wasReported;
    const auto papers = vehicle->Get<VehicleData>();
    // Reporting is the right choice here, so "result" follows wasReported: letting the vehicle
    // through sends "wrong" with reported false. A vehicle without VehicleData is sent as
    // "unknown".
    Analytics::Track(Events::TutorialViolationDecision,
                     {{"result", wasReported ? "correct" : "wrong"},
                      {"reported", wasReported},
                      {"vehicle_type", papers ? papers->GetVehicleType() : "unknown"}});
}

// Undoes the tutorial mode set by SwitchLightsOn. It does nothing when the mode is already off or
// there is no manager. The match that SwitchLightsOn may have begun is left running.
void TutorialManager::FinishTrafficLightTutorial() {
    const auto lights = TrafficLightManager::Instance();
    if (lights && lights->IsTutorialModeEnabled()) lights->SetTutorialModeEnabled(false);
}

// Logs what it can find and changes nothing. Each of the three objects may be missing: its lines
// are then skipped, and a warning near the end names it.
void TutorialManager::DebugTrafficLightsStatus() {
    const auto modes = GameModeManager::Instance();
    const auto lights = TrafficLightManager::Instance();
    const auto lamps = Find<TrafficLightsUIBinder>();

    Log::Info("=== DEBUG TRAFFIC LIGHTS STATUS ===");
    if (modes) Log::Info("Modo: {}, en partida: {}", NameOf(modes->CurrentMode()), modes->IsInMatch());
    // The test of lights sits in the loop condition, so without a manager the loop runs zero
    // times.
    for (int lane = 0; lights && lane < lights->LaneCount(); ++lane)
        Log::Info("Carril {}: {}", lane, NameOf(lights->GetLaneState(lane)));
    Log::Info("{}: {}", Config::Keys::kLightsEnabled, ConfigAccess::GetBool(Config::Keys::kLightsEnabled, true));
    Log::Info("{}: {}", Config::Keys::kLightsInTutorial, ConfigAccess::GetBool(Config::Keys::kLightsInTutorial, false));
    if (lamps) Log::Info("Arco activo: {}", lamps->arch && lamps->arch->IsActive());
    Log::WarningIf(!modes, "[Tutorial] No se encontró GameModeManager");
    Log::WarningIf(!lights, "[Tutorial] No se encontró TrafficLightManager");
    Log::WarningIf(!lamps, "[Tutorial] No se encontró TrafficLightsUIBinder");
    Log::Info("=== FIN DEBUG TRAFFIC LIGHTS STATUS ===");
}

} // namespace Quillmere::Tutorial
