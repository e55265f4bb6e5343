#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Quillmere {
class ParticleEmitter;
class VehicleController;
class VehicleGlowController;
} // namespace Quillmere

namespace Quillmere::Accidents {

class AccidentManager;
class TowTruckController;

/// One accident site. It keeps its wrecks glowing, smokes, and after a grace time costs reputation again and again,
/// until a tow truck has taken the wrecks. In a pile-up two sites share a vehicle, so a site lets go of those that are
/// gone or under tow, and resolves when it has none left.
class AccidentController : public Component {
public:
    bool debugLogs = true;

    void Initialize(Ref<AccidentManager> manager, const std::vector<Ref<VehicleController>>& vehicles);
    /// Passes over a vehicle that is listed, under tow or too far up the road.
    void AddVehicle(Ref<VehicleController> vehicle);
    /// False when a call was accepted before. Without a truck template the wrecks are released.
    bool TryCallTowTruck(std::string_view source);
    void OnTowTruckArrived();

    /// Unique within a run.
    int SiteId() const { return Object().Id(); }
    /// In order of addition. One that went in this frame reads as absent.
    const std::vector<Ref<VehicleController>>& Vehicles() const { return _involvedVehicles; }
    bool ContainsVehicle(Ref<VehicleController> vehicle) const;
    int VehicleCount() const;
    float TimeActive() const { return _timeActive; }
    /// Only reported: the hold takes as long for any site.
    float TotalResolveTime() const { return _totalResolveTime; }
    int PenaltiesApplied() const { return _penaltiesApplied; }
    int ReputationLost() const;
    bool IsResolved() const { return _isResolved; }
    bool IsActive() const { return !_isResolved; }
    bool NeedsManualHandling() const { return !_towTruckCalled && !_isResolved; }

    void Describe(Schema& schema) override;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnDrawDebug(DebugShapes& shapes) override;

    void ApplyPenaltyIfDue();
    void DispatchTruck(std::string_view source);
    Routine HandOverVehicles();
    void ReleaseVehicles();
    void Resolve();

    // What shows and sounds.
    void ApplyVehicleEffects(VehicleController& vehicle);
    void RemoveVehicleEffects();
    void StartSmoke();
    void StopSmoke();

    Ref<AccidentManager> _manager;
    std::vector<Ref<VehicleController>> _involvedVehicles;
    std::vector<Ref<VehicleGlowController>> _vehicleGlows;
    /// Absent once the smoke has stopped.
    Ref<ParticleEmitter> _smoke;
    Ref<TowTruckController> _towTruck;
    float _timeActive = 0;
    float _totalResolveTime = 0;
    float _lastPenaltyTime = 0;
    int _penaltiesApplied = 0;
    bool _towTruckCalled = false;
    bool _isResolved = false;
};

} // namespace Quillmere::Accidents
