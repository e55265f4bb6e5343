#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"

namespace Quillmere {
class VehicleController;
} // namespace Quillmere

namespace Quillmere::Accidents {

class AccidentController;

/// Makes and lists the accident sites, and holds the tuning that they and the tow call read. The first manager lasts
/// for the whole run, so the scene's, which has the templates, must be created before anything asks for one.
class AccidentManager : public Singleton<AccidentManager> {
public:
    /// The spawner reads the same switch from the configuration; a collision makes a site either way.
    bool enableAccidents = true;
    /// Also the length of the hold that calls a truck.
    float baseResolveTime = 5;
    /// How fast an interrupted hold drains, against how fast it fills.
    float drainRate = 0.25f;
    float penaltyGraceTime = 30;
    float penaltyInterval = 10;
    int penaltyAmount = 1;
    /// A collision joins a site within twice this distance.
    float collisionDetectionRadius = 0.5f;
    bool debugLogs = false;
    Template accidentPrefab;
    Template towTruckPrefab;

    float BaseResolveTime() const { return baseResolveTime; }
    float DrainRate() const { return drainRate; }
    float PenaltyGraceTime() const { return penaltyGraceTime; }
    float PenaltyInterval() const { return penaltyInterval; }
    int PenaltyAmount() const { return penaltyAmount; }
    const Template& TowTruckPrefab() const { return towTruckPrefab; }

    /// For two vehicles that are in the accident state already. Without a site template they are released.
    void CreateAccidentBetween(Ref<VehicleController> vehicle1, Ref<VehicleController> vehicle2);
    bool IsVehicleInAccident(Ref<VehicleController> vehicle) const;
    /// The open sites, oldest first.
    std::vector<Ref<AccidentController>> ActiveAccidents() const;
    bool HasActiveAccidents() const;
    /// Destroys every site and truck, but no vehicle.
    void ResetAccidentSystem();

    // For the sites.
    void OnAccidentResolved(Ref<AccidentController> site);
    /// Gives the reputation points that it took.
    int ApplyPenaltyForIgnoredAccident(const AccidentController& site) const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { ClaimLastingInstance(); }
    void OnStart() override;
    void OnDrawDebug(DebugShapes& shapes) override;

    void ApplyConfig();
    Ref<AccidentController> FindSiteNear(Vec2 position) const;
    void CreateAccident(Vec2 position, Ref<VehicleController> vehicle1, Ref<VehicleController> vehicle2);

    std::vector<Ref<AccidentController>> _activeAccidents;
};

} // namespace Quillmere::Accidents
