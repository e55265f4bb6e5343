#pragma once

#include <deque>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/play/vehicles/CheckpointHooks.h"
#include "game/play/vehicles/papers/TipoDenuncia.h"

namespace Quillmere {

class VehicleController;

/// Queues the vehicles that reach the checkpoint and takes them one at a time as its current decision, passing over
/// those that no longer need one. It neither holds nor times them. In a scene without an inspection sheet it shows a
/// plain decision panel, whose buttons judge the current vehicle.
class CheckpointManager : public Component, public CheckpointHooks {
public:
    float decisionTime = 3;
    bool autoApprove = false;
    Ref<SceneObject> approveButton;
    Ref<SceneObject> denyButton;
    Ref<SceneObject> decisionPanel;

    /// Decisions given on the panel.
    int approvedVehicles = 0;
    int deniedVehicles = 0;
    int totalDecisions = 0;

    void VehicleReachedCheckpoint(Ref<VehicleController> vehicle) override;
    void StopDecisionTimer(Ref<VehicleController> vehicle) override;
    void ResetCheckpointSystem();

    void ApproveVehicle() { Decide(true); }
    void DenyVehicle() { Decide(false); }
    bool CheckDecisionCorrectness(bool approved) const;

    bool IsProcessingDecision() const { return _isProcessingDecision; }
    Ref<VehicleController> CurrentVehicle() const { return _currentVehicle; }
    /// In per cent; 0 before the first decision.
    float GetApprovalRate() const;
    void ResetStatistics();
    void SetDecisionTime(float seconds) { decisionTime = seconds; }
    void SetAutoApprove(bool enabled) { autoApprove = enabled; }
    /// The panel has no countdown: each vehicle shows its own.
    void UpdateTimerUI(float /*seconds*/) {}

    static void DestroyVehicle(Ref<VehicleController> vehicle);
    /// In plain Spanish.
    static std::string_view GetMotivoDenuncia(TipoDenuncia infraction);

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDrawDebug(DebugShapes& shapes) override;

    void ProcessNextVehicle();
    void ShowDecisionUI();
    void TrackDecisionUiShown(std::string_view surface) const;
    void Decide(bool approved);
    void EndDecision();
    void HidePanel() const;

    std::deque<Ref<VehicleController>> _waitingVehicles;
    Ref<VehicleController> _currentVehicle;
    bool _isProcessingDecision = false;
};

} // namespace Quillmere
