#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/play/hud/GameHUDManager.h"
#include "game/play/match/GameManager.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/Denunciable.h"
#include "support/GameTest.h"

namespace Quillmere {

class VehicleSpawner;

/// Plays the shipped gameplay scene, in English, as a player who has finished the tutorial.
class Match : public GameTest {
protected:
    enum Lane { kLeft, kCentre, kRight };
    enum class Verdict { Pass, Report };

    /// With the traffic that a player would get.
    void StartMatch(std::string_view mode = "Arcade");
    /// With an empty road that stays empty, but for the vehicles that the test puts on it.
    void StartQuietMatch(std::string_view mode = "Arcade");
    /// Stops the spawner and clears the road. A restart sets the traffic going again.
    void QuietenRoad();
    /// Starts a match with the traffic of this seed, and lets the scripted player play it for `seconds` of real time,
    /// calling `look` before every move.
    void PlayShift(int seed, double seconds, const std::function<void()>& look);
    /// Lays values over the shipped remote configuration, before the next start.
    void Configure(const Json::Members& values);

    /// Holds each lane's light, as the tutorial does.
    static void ForceLights(std::array<TrafficLightManager::TLState, 3> states);
    static VehicleSpawner& Spawner();
    /// A value for each lane, as the configuration writes them.
    static Json PerLane(Json left, Json centre, Json right);
    /// Traffic in the centre lane alone.
    static void SpawnInCentreEvery(int milliseconds, bool emergencies = false);
    /// A vehicle at the top of a lane, innocent or guilty of exactly this.
    static Ref<VehicleController> Spawn(int lane = kCentre, std::optional<TipoDenuncia> infraction = {});
    Ref<VehicleController> SpawnAndWaitAtLine(int lane = kCentre, std::optional<TipoDenuncia> infraction = {});
    /// An ambulance with its countdown, at the top of the centre lane.
    static Ref<VehicleController> SendAmbulance();
    /// Taps the vehicle, and then a button of its sheet.
    void Decide(Ref<VehicleController> vehicle, Verdict verdict);
    /// Takes reputation as wrong decisions do; by default all of it.
    static void LoseReputation(std::optional<int> points = {});

    static GameManager& Controller() { return *GameManager::Instance(); }
    static GameHUDManager& Hud() { return *Find<GameHUDManager>(); }
    static int Reputation();
    static int Score();
    static void SetClock(int hour, int minute = 0) { Hud().SetGameTimeMinutes(TimeOfDay::At(hour, minute)); }
};

} // namespace Quillmere
