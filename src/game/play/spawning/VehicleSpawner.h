#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "game/play/lanes/LaneManager.h"
#include "game/play/spawning/EmergencyRules.h"

namespace Quillmere {

class VehiclePrefabCatalog;
enum class TipoDenuncia;

/// Puts vehicles on the road, with one loop for each lane, and removes them once they have left the screen. The loops
/// begin when the configuration has loaded, and run only with per-lane delays from it.
class VehicleSpawner : public Component {
public:
    using LaneData = LaneManager::LaneData;

    static constexpr float MonitorTickSeconds = 0.1f;
    static constexpr float VehicleDestructionMargin = 0.5f;
    static constexpr float FallbackDestructionY = -10;
    static constexpr int MAX_QUEUE_SIZE = 10;

    /// The pause of a lane's loop after it found the whole road blocked.
    float blockedRetryDelay = 0.5f;
    bool verboseLogs = false;
    /// Found in the scene when they are not set.
    Ref<LaneManager> laneManager;
    Ref<VehiclePrefabCatalog> prefabCatalog;

    /// For reading.
    int totalVehiclesSpawned = 0;
    int currentVehiclesOnScreen = 0;
    float vehicleDestructionY = -5;
    bool isSpawning = true;

    /// Each object gives milliseconds under "left", "center" and "right", or under "0", "1" and "2".
    void SetPerLaneSpawnDelaysMs(const Json& minimum, const Json& maximum);
    /// Also turns spawning back on.
    void ResetSpawnerStatistics();
    /// The next delay of every lane is cut to a third.
    void BoostFirstSpawnDelaysForAllLanes();
    void ApplySpecialsConfig(const Json& values) { _emergencies.ApplyConfig(values); }

    /// Vehicles that wait for a green light still come.
    void StopSpawning();
    void StartSpawning();
    /// Destroys a lane's vehicles, wherever they are, and gives their number.
    int ClearLaneVehicles(int laneIndex);
    void SetSpecialsOverride(bool enabled, std::string_view source) { _emergencies.SetOverride(enabled, source); }
    void ClearSpecialsOverride(std::string_view source) { _emergencies.ClearOverride(source); }
    bool HasSpecialsOverride() const { return _emergencies.HasOverride(); }
    /// Obsolete: only per-lane delays count.
    void SetSpawnDelayRange(float minimum, float maximum) const;

    // Scripted vehicles come at once, whatever the light and the room. They are drawn from the templates that can be
    // innocent, and never cause an accident. Each is absent when there is no such lane or template.

    /// A reportable one smokes.
    Ref<VehicleController> SpawnTutorialVehicle(int laneIndex, bool reportable);
    Ref<VehicleController> SpawnTutorialVehicleWithType(int laneIndex, TipoDenuncia infraction);
    Ref<VehicleController> SpawnTutorialVehicleHeadlightIssue(int laneIndex, int frontLightIndex);

    enum class Accidents { ByChance, Never };
    /// Makes a vehicle at the top of a lane, with everything that it needs on the road.
    Ref<SceneObject> SpawnVehicleInLane(const Template& prefab, const LaneData& lane,
                                        Accidents accidents = Accidents::ByChance);
    /// Puts a new vehicle on emergency duty, with sirens and a countdown, if the mode allows that.
    void ConfigureAsEmergency(SceneObject& vehicle);
    /// Replaces the vehicle's own roll. It must come before the vehicle's first frame, when its papers are written.
    static void ConfigureDenunciable(SceneObject& vehicle, bool reportable, std::optional<TipoDenuncia> infraction);
    /// One vehicle in a lane of the lane manager's choice.
    bool TrySpawnVehicle();
    const LaneData* GetRandomSafeLaneExcluding(int laneIndex);
    Routine WaitForGreenAndSpawnInLane(int laneIndex);
    /// No template is let off the wait for a green light.
    static bool ShouldBypassQueue(const Template& /*prefab*/, const LaneData& /*lane*/) { return false; }

    /// The spawner's vehicles, oldest first.
    std::vector<Ref<VehicleController>> GetCachedVehicleControllers() const;
    int QueuedVehicleCount(int laneIndex) const { return Count(_lanes.at(laneIndex).queue); }
    int LastSpawnedLaneIndex() const { return _lastSpawnedLaneIndex; }
    void NotifyVehicleDestroyed(Ref<SceneObject> vehicle);

    void Describe(Schema& schema) override;

private:
    /// A new vehicle's top speed is its template's times a factor between these.
    static constexpr float kSlowestSpeedFactor = 0.9f;
    static constexpr float kFastestSpeedFactor = 1.1f;

    struct LaneTraffic {
        /// The shortest and the longest delay in seconds; both 0 is no range.
        Vec2 delayRange;
        bool firstSpawnBoostPending = false;
        RoutineHandle loop;
        /// The vehicles that wait for a green light.
        std::deque<Template> queue;
        RoutineHandle release;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDrawDebug(DebugShapes& shapes) override;
    template <class... Args>
    void LogVerbose(fmt::format_string<Args...> format, Args&&... args) const {
        if (verboseLogs) Log::Info("[VehicleSpawner] {}", fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // Start-up and the lane loops.
    void FindReferences();
    Routine StartUp();
    static void ApplyModeTuningIfAny();
    void ApplyAwaitedDelays();
    void StartLaneSpawners();
    void StopLaneSpawners();
    Routine LaneSpawnRoutine(int laneIndex);
    float NextDelay(LaneTraffic& traffic);
    void AttemptSpawn(const LaneData& lane);
    void NoteSpawn(const LaneData& lane);
    const LaneData* LaneAt(int laneIndex) const;
    bool HasRoom(const LaneData& lane) const;
    bool AnyLaneSpawnable() const;
    bool CanSpawnVehicle() const;

    // Vehicles.
    const std::vector<Template>& Prefabs() const;
    std::vector<Template> PrefabsWhere(bool (*test)(const Template&)) const;
    Template DrawFrom(const std::vector<Template>& prefabs);
    Template GetRandomVehiclePrefab() { return DrawFrom(Prefabs()); }
    Ref<VehicleController> SpawnVehicleAtLane(int laneIndex, bool reportable, std::optional<TipoDenuncia> infraction);
    void ConfigureVehicle(VehicleController& vehicle, const LaneData& lane);
    void ConfigureAccidentBehavior(SceneObject& vehicle, const LaneData& lane, Accidents accidents);
    void SetupVehicleComponents(SceneObject& vehicle);
    void RegisterVehicle(SceneObject& vehicle);
    Routine MonitorVehicle(Ref<VehicleController> vehicle);
    bool IsVehicleAtCheckpoint(const VehicleController& vehicle) const;
    void NotifyCheckpointReached(Ref<VehicleController> vehicle) const;
    void CalculateDestructionPosition();
    float GetMaxVehicleHeight() const;

    // Traffic lights.
    bool TryQueueVehicleSpawn(const Template& prefab, const LaneData& lane);
    bool TryQueueInAlternateLane(const Template& prefab, int fullLaneIndex);
    Routine ProcessTrafficLightQueue(int laneIndex);
    bool DecideRedLightInfractorForPrefab(const Template& prefab);
    /// Whether a vehicle of this template, made now, would pass the lane's light before the red ends.
    bool PassesLightOnRed(const Template& prefab, const LaneData& lane) const;
    static bool IsLaneClearAbove(const LaneData& lane, float y);
    void RunRedLight(const Template& prefab, const LaneData& lane);

    // Emergencies.
    bool TrySpawnEmergency(const LaneData& lane);
    Template GetRandomSpecialVehiclePrefab();
    float CalculateEmergencyTimerOptimized(const VehicleController& vehicle) const;
    static void CreateOptimizedEmergencyTimer(Ref<VehicleController> vehicle, float seconds);

    std::deque<LaneTraffic> _lanes; // by lane index; it only grows, so its routines can hold on to an entry
    std::vector<Ref<SceneObject>> _activeVehicles;
    EmergencyRules _emergencies;
    Generator _spawnRandom;
    bool _startedUp = false;
    bool _perLaneEnabled = false;
    /// Delays that came before the lanes existed.
    std::optional<std::pair<Json, Json>> _pendingDelays;
    bool _configuredDelaysTried = false;
    int _lastSpawnedLaneIndex = -1;
    Vec2 _lastScreenSize;
};

} // namespace Quillmere
