/*
 * Builds the lanes as sets of scene objects and works out which lane a vehicle is in, how crowded
 * a lane is and where a new vehicle may appear. The answers come from the present positions of
 * points and vehicles; the occupancy fields only colour the debug drawing here. For a spawn,
 * GetAvailableLane first drops the lanes that are blocked near their spawn point, then leaves the
 * choice to one of two strategies. Pointers given out lead into `lanes`, so changing the size of
 * that vector can invalidate them.
 */
#include "game/play/lanes/LaneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/DebugShapes.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

// Heights fall from spawn to exit. The counting, the spawn check and the waypoint search depend on
// this, since they take a smaller y to be further along the road.
constexpr float kSpawnY = 12;
constexpr float kCheckpointY = -6;
constexpr float kExitY = -12;
constexpr int kWaypointCount = 8;
constexpr float kFirstWaypointY = 10;
// With eight waypoints the last lies at 10 - 2.5 * 7 = -7.5, past the checkpoint at -6 but short
// of the exit at -12.
constexpr float kWaypointSpacing = 2.5f;

/// How far to the side of a lane's centre a vehicle still counts as in it.
constexpr float kLaneTolerance = 0.5f;
constexpr float kSpawnClearRadius = 2;
// Measured to a collider's position, while the radius above is about its shape: a vehicle centred
// 3 below the spawn point still blocks it if its body reaches into the circle.
constexpr float kSpawnClearDepth = 8;
constexpr float kAtCheckpointDistance = 1;

} // namespace

void LaneManager::InitializeLanes() {
    lanes.clear();
    for (int index = 0; index < numberOfLanes; ++index) lanes.push_back(BuildLane(index));
    Log::Info("Initialized {} lanes", lanes.size());
}

LaneManager::LaneData LaneManager::BuildLane(int index) {
    // Centres the road on x = 0: three lanes 2.5 apart get -2.5, 0 and 2.5, and two get -1.25 and
    // 1.25.
    const float x = laneSpacing * (static_cast<float>(index) - static_cast<float>(numberOfLanes - 1) / 2);
    // All points of a lane share its x, which is why other methods can compare with the x of any
    // one of them.
    const auto addPoint = [&](std::string_view kind, float y, Layer layer) {
        const auto point = SceneObject::Create(fmt::format("{}_Lane{}", kind, index), this);
        point->SetPosition({x, y});
        point->layer = layer;
        return point;
    };
    LaneData lane{.laneIndex = index,
                  .spawnPoint = addPoint("SpawnPoint", kSpawnY, Layer::SpawnPoint),
                  .checkpointPoint = addPoint("Checkpoint", kCheckpointY, Layer::Checkpoint),
                  .exitPoint = addPoint("ExitPoint", kExitY, Layer::Road)};
    for (int k = 0; k < kWaypointCount; ++k) {
        const float y = kFirstWaypointY - kWaypointSpacing * static_cast<float>(k);
        lane.waypoints.push_back(addPoint(fmt::format("Waypoint{}", k), y, Layer::Default));
    }
    return lane;
}

const LaneManager::LaneData* LaneManager::GetLaneForVehicle(const VehicleController& vehicle) const {
    // Compares x alone, so a vehicle gets a lane at any height and however far to the side it is.
    // In the default layout x = 1.2 is 1.2 from the middle lane and 1.3 from the right one, and
    // gives the middle. A tie goes to the earlier lane.
    const auto nearest = std::ranges::min_element(lanes, {}, [x = vehicle.Position().x](const LaneData& lane) {
        return std::abs(lane.checkpointPoint->Position().x - x);
    });
    return nearest == lanes.end() ? nullptr : &*nearest;
}

std::optional<Vec2> LaneManager::CheckpointPositionFor(const VehicleController& vehicle) const {
    const LaneData* lane = GetLaneForVehicle(vehicle);
    return lane ? std::optional(lane->checkpointPoint->Position()) : std::nullopt;
}

const LaneManager::LaneData* LaneManager::GetLaneByIndex(int index) const {
    return index >= 0 && index < Count(lanes) ? &lanes[index] : nullptr;
}

const LaneManager::LaneData* LaneManager::GetAvailableLane() const {
    std::vector<const LaneData*> safeLanes;
    for (const LaneData& lane : lanes) {
        if (IsLaneSafeForSpawn(lane)) safeLanes.push_back(&lane);
    }
    if (safeLanes.empty()) {
        Log::InfoIf(!lanes.empty(), "No safe lanes available for spawn");
        return nullptr;
    }
    return useWeightedSpawn ? ChooseByWeight(safeLanes) : ChooseUncongested(safeLanes);
}

const LaneManager::LaneData* LaneManager::ChooseByWeight(const std::vector<const LaneData*>& safeLanes) const {
    constexpr float kLightestWeight = 0.0001f;
    // The list must not be empty here or in the fallback below; GetAvailableLane has already
    // returned in that case.
    if (Rng().Chance(explorationRate)) return Rng().Pick(safeLanes);
    const auto choice = WeightedChoice(Rng(), safeLanes, [&](const LaneData* lane) {
        // The weight falls exponentially: at 0.8, lanes with 0, 1 and 2 vehicles weigh 1, 0.45 and
        // 0.20, so the empty one has about 61 percent of the total. The floor keeps a very full
        // lane possible, and takes over from 12 vehicles on, where the exponential is about
        // 0.00007.
        return std::max(std::exp(-congestionAlpha * static_cast<float>(CountVehiclesInLane(*lane))), kLightestWeight);
    });
    return choice ? safeLanes[*choice] : safeLanes.back();
}

// Can refuse every lane, unlike the weighted choice. A lane with three or more vehicles is passed
// over with a chance of 0.333, so if three safe lanes are all that full, nothing spawns in about 4
// cases of 100. The list is taken by value because it is reordered.
const LaneManager::LaneData* LaneManager::ChooseUncongested(std::vector<const LaneData*> safeLanes) {
    constexpr int kCongestedFrom = 3;
    constexpr float kChanceToAvoid = 0.333f;
    // A random lane is tried first, and then the others in order.
    const auto first = safeLanes.begin() + Rng().Between(0, Count(safeLanes));
    // Moves just the one lane to the front: from 0 1 2, picking 2 gives 2 0 1, and picking 1 gives
    // 1 0 2.
    std::rotate(safeLanes.begin(), first, first + 1);
    for (const LaneData* lane : safeLanes) {
        if (CountVehiclesInLane(*lane) < kCongestedFrom || !Rng().Chance(kChanceToAvoid)) return lane;
    }
    Log::Info("🚗 LaneManager: Todos los carriles tienen congestión, spawn de vehículo cancelado");
    return nullptr;
}

bool LaneManager::IsLaneSafeForSpawn(const LaneData& lane) {
    if (!lane.spawnPoint) return false;
    const Vec2 spawn = lane.spawnPoint->Position();
    return std::ranges::none_of(Physics().OverlapCircle(spawn, kSpawnClearRadius), [&](const Collider* collider) {
        // Spawn minus collider, so y is positive for a collider further down the road: one at 10.5
        // under a spawn point at 12 gives 1.5.
        const Vec2 below = spawn - collider->Position();
        return std::abs(below.x) < kLaneTolerance && below.y > 0 && below.y < kSpawnClearDepth &&
               collider->Get<VehicleController>();
    });
}

int LaneManager::CountVehiclesInLane(const LaneData& lane) {
    if (!lane.spawnPoint || !lane.checkpointPoint) return 0;
    const Vec2 spawn = lane.spawnPoint->Position();
    const float lineY = lane.checkpointPoint->Position().y;
    int count = 0;
    ForEach<VehicleController>([&](const VehicleController& vehicle) {
        const Vec2 at = vehicle.Position();
        const bool onItsWay = at.y >= lineY && at.y <= spawn.y && !vehicle.hasCompletedCheckpoint;
        // Lanes 2.5 apart leave gaps between these bands of 0.5 to each side, so a vehicle halfway
        // between two lanes counts in neither.
        if (onItsWay && std::abs(at.x - spawn.x) < kLaneTolerance) ++count;
    });
    return count;
}

bool LaneManager::IsVehicleAtCheckpoint(const VehicleController& vehicle) const {
    const LaneData* lane = GetLaneForVehicle(vehicle);
    // Uses the full distance, unlike the lookup above, so a vehicle level with the line but 1 or
    // more to the side is not at the checkpoint.
    return lane && Distance(vehicle.Position(), lane->checkpointPoint->Position()) < kAtCheckpointDistance;
}

Ref<SceneObject> LaneManager::GetNextWaypoint(const LaneData& lane, Vec2 position) {
    Ref<SceneObject> nearest;
    for (const Ref<SceneObject>& waypoint : lane.waypoints) {
        // A waypoint at the same height is passed over, so a vehicle standing on the one at 7.5 is
        // sent on to 5. Below the last waypoint the result is null.
        if (waypoint->Position().y >= position.y) continue;
        if (!nearest || Distance(waypoint->Position(), position) < Distance(nearest->Position(), position))
            nearest = waypoint;
    }
    return nearest;
}

// Needs a lane that can be changed, which the queries do not give out; a caller has to reach it
// through `lanes`.
void LaneManager::OccupyLane(LaneData& lane, Ref<VehicleController> vehicle) {
    lane.currentVehicle = vehicle;
    lane.isOccupied = true;
}

void LaneManager::FreeLane(LaneData& lane) {
    lane.currentVehicle = nullptr;
    lane.isOccupied = false;
}

void LaneManager::Describe(Schema& schema) {
    schema.Field("useWeightedSpawn", useWeightedSpawn).Field("congestionAlpha", congestionAlpha);
    schema.Field("explorationRate", explorationRate).Field("numberOfLanes", numberOfLanes);
    schema.Field("laneWidth", laneWidth).Field("laneSpacing", laneSpacing);
    schema.Field("spawnPoints", spawnPoints)
        .Field("checkpointPoints", checkpointPoints)
        .Field("exitPoints", exitPoints);
}

void LaneManager::OnDrawDebug(DebugShapes& shapes) {
    for (const LaneData& lane : lanes) {
        const Vec2 spawn = lane.spawnPoint->Position();
        shapes.Line(spawn, lane.exitPoint->Position(), lane.isOccupied ? Colors::kRed : Colors::kGreen);
        for (const auto& waypoint : lane.waypoints) shapes.Circle(waypoint->Position(), 0.1f, Colors::kWhite);
        // Runs the real spawn check, so a red ring marks a lane that GetAvailableLane would drop
        // at this moment.
        shapes.Circle(spawn, kSpawnClearRadius, IsLaneSafeForSpawn(lane) ? Colors::kGreen : Colors::kRed);
        shapes.Circle(spawn, 0.2f, Colors::kBlue);
        shapes.Circle(lane.checkpointPoint->Position(), 0.2f, Colors::kYellow);
        shapes.Circle(lane.exitPoint->Position(), 0.2f, Colors::kRed);
    }
}

} // namespace Quillmere
