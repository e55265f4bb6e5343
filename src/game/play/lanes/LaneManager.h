#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/play/vehicles/RoadHooks.h"

namespace Quillmere {

class VehicleController;

/// Lays out the road as parallel lanes that run down the screen, and answers questions about them. A lane that it gives
/// out is good until the lanes are built again.
class LaneManager : public Component, public RoadHooks {
public:
    struct LaneData {
        /// 0 for the leftmost.
        int laneIndex = 0;
        Ref<SceneObject> spawnPoint;
        Ref<SceneObject> checkpointPoint;
        Ref<SceneObject> exitPoint;
        bool isOccupied = false;
        Ref<VehicleController> currentVehicle;
        /// From the top down.
        std::vector<Ref<SceneObject>> waypoints;
    };

    bool useWeightedSpawn = true;
    /// How fast a lane's weight falls with each vehicle in it.
    float congestionAlpha = 0.8f;
    /// The chance that the weights are ignored.
    float explorationRate = 0.1f;
    int numberOfLanes = 3;
    /// For reference only: the layout follows the spacing.
    float laneWidth = 2;
    float laneSpacing = 2.5f;
    /// A scene may name points of its own, but the layout does not use them.
    std::vector<Ref<SceneObject>> spawnPoints;
    std::vector<Ref<SceneObject>> checkpointPoints;
    std::vector<Ref<SceneObject>> exitPoints;
    std::vector<LaneData> lanes;

    void InitializeLanes();

    /// These give null when there is no such lane.
    const LaneData* GetLaneForVehicle(const VehicleController& vehicle) const;
    std::optional<Vec2> CheckpointPositionFor(const VehicleController& vehicle) const override;
    const LaneData* GetLaneByIndex(int index) const;
    /// Draws one of the lanes that are safe for spawning, favouring the emptier ones.
    const LaneData* GetAvailableLane() const;

    /// No vehicle is just below the lane's spawn point.
    static bool IsLaneSafeForSpawn(const LaneData& lane);
    /// The vehicles between the spawn point and the line that have yet to complete the checkpoint.
    static int CountVehiclesInLane(const LaneData& lane);
    bool IsVehicleAtCheckpoint(const VehicleController& vehicle) const;
    /// The nearest waypoint below a position.
    static Ref<SceneObject> GetNextWaypoint(const LaneData& lane, Vec2 position);

    static void OccupyLane(LaneData& lane, Ref<VehicleController> vehicle);
    static void FreeLane(LaneData& lane);

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { InitializeLanes(); }
    void OnDrawDebug(DebugShapes& shapes) override;

    LaneData BuildLane(int index);
    const LaneData* ChooseByWeight(const std::vector<const LaneData*>& safeLanes) const;
    static const LaneData* ChooseUncongested(std::vector<const LaneData*> safeLanes);
};

} // namespace Quillmere
