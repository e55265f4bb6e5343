/*
 * Brings a match into the state a test needs and acts in it, partly by taps as a player would and
 * partly by calling the game's managers. `Configure` and the presets have to come before the
 * start, since they travel in the options. The other helpers look up objects of the running scene
 * and so need a started match.
 */
#include "support/MatchTest.h"

#include "drive/ScriptedPlayer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/inspection/ScoreManager.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "online/store/Protocol.h"

namespace Quillmere {

void Match::StartMatch(std::string_view mode) {
    // Set for each match, because `Start` clears the presets once they are used.
    Preset("tutorial_completed", 1);
    options.mode = mode;
    Start("SampleScene");
}

void Match::PlayShift(int seed, double seconds, const std::function<void()>& look) {
    // The seed must be in the options before `StartMatch` creates the driver.
    options.runtime.seed = seed;
    StartMatch();
    ScriptedPlayer player(*driver);
    player.beforeMove = look;
    player.Play(seconds);
}

void Match::StartQuietMatch(std::string_view mode) {
    StartMatch(mode);
    QuietenRoad();
}

void Match::QuietenRoad() {
    const auto spawner = Find<VehicleSpawner>();
    // The spawner starts its lanes only once the configuration has arrived.
    Step(0.25);
    spawner->StopSpawning();
    spawner->SetSpecialsOverride(false, "Test");
    // Removes what was sent out during the quarter second above. Spawning has stopped by then, so
    // the lanes stay empty.
    for (const int lane : {kLeft, kCentre, kRight}) spawner->ClearLaneVehicles(lane);
}

void Match::Configure(const Json::Members& values) {
    // The first call begins with the shipped configuration, so keys a test does not name keep
    // their shipped values. Later calls add to the same copy.
    if (!options.online.remoteConfig) {
        options.online.remoteConfig = AssetLibrary({SharedFolder("assets")}).ReadJson(Protocol::kShippedConfigPath);
    }
    for (const auto& [key, value] : values) options.online.remoteConfig->Set(key, value);
}

void Match::ForceLights(std::array<TrafficLightManager::TLState, 3> states) {
    TrafficLightManager::Instance()->SetTutorialModeEnabled(true);
    for (int lane = 0; lane < 3; ++lane) TrafficLightManager::Instance()->ForceTrafficLightState(lane, states[lane]);
}

VehicleSpawner& Match::Spawner() {
    return *Find<VehicleSpawner>();
}

Json Match::PerLane(Json left, Json centre, Json right) {
    return Json::Object({{"left", left}, {"center", centre}, {"right", right}});
}

void Match::SpawnInCentreEvery(int milliseconds, bool emergencies) {
    // Replaces the override that `QuietenRoad` left behind, so this can follow `StartQuietMatch`.
    Spawner().SetSpecialsOverride(emergencies, "test");
    Spawner().SetPerLaneSpawnDelaysMs(PerLane(0, milliseconds, 0), PerLane(0, milliseconds, 0));
    Spawner().StartSpawning();
}

Ref<VehicleController> Match::Spawn(int lane, std::optional<TipoDenuncia> infraction) {
    const auto spawner = Find<VehicleSpawner>();
    return infraction ? spawner->SpawnTutorialVehicleWithType(lane, *infraction)
                      : spawner->SpawnTutorialVehicle(lane, false);
}

Ref<VehicleController> Match::SpawnAndWaitAtLine(int lane, std::optional<TipoDenuncia> infraction) {
    const auto vehicle = Spawn(lane, infraction);
    // Both conditions are needed, as a vehicle may reach the checkpoint while still rolling. If
    // time runs out, the test fails but still gets the vehicle.
    EXPECT_TRUE(StepUntil([&] { return vehicle->isInCheckpoint && vehicle->currentSpeed == 0; }));
    return vehicle;
}

Ref<VehicleController> Match::SendAmbulance() {
    const auto spawner = Find<VehicleSpawner>();
    // Asks for the ambulance by its template and rules out accidents, so chance does not decide
    // what arrives.
    const auto vehicle = spawner->SpawnVehicleInLane(
        Template::Load("Vehicles/Ambulance"), Find<LaneManager>()->lanes.at(kCentre), VehicleSpawner::Accidents::Never);
    spawner->ConfigureAsEmergency(*vehicle);
    return vehicle->Get<VehicleController>();
}

void Match::Decide(Ref<VehicleController> vehicle, Verdict verdict) {
    // The vehicle is tapped first because the buttons do not say which one they judge.
    TapOn(vehicle);
    Tap(verdict == Verdict::Pass ? "PassButton" : "ReportButton");
}

void Match::LoseReputation(std::optional<int> points) {
    // The start value is read once, so the falling reputation does not shorten the loop. It counts
    // on a loss of one point per report: with 5 left and no argument, it makes five reports.
    for (int left = points.value_or(Reputation()); left > 0; --left)
        ReputationManager::Instance()->ReportIncorrectDecision();
}

int Match::Reputation() {
    return ReputationManager::Instance()->currentReputation;
}

int Match::Score() {
    return ScoreManager::Instance()->score;
}

} // namespace Quillmere
