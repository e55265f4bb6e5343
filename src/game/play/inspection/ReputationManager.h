#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Names.h"
#include "engine/scene/Singleton.h"
#include "game/play/vehicles/ReputationHooks.h"

namespace Quillmere {

class VehicleController;

/// The player's reputation in a match. Every loss costs one point, a streak of correct reports wins some back, and at 0
/// the match ends. It outlives scenes; the match controller resets it.
class ReputationManager : public Singleton<ReputationManager>, public ReputationHooks {
public:
    using Singleton<ReputationManager>::Instance;

    enum class ReputationLossType { IncorrectDecision, VehicleTimeout, LaneOvercrowding };
    friend constexpr auto EnumNames(ReputationLossType) {
        return std::array{"IncorrectDecision", "VehicleTimeout", "LaneOvercrowding"};
    }

    /// The losses of this match.
    struct LossStats {
        int incorrectDecisions = 0;
        int timeouts = 0;
        int laneOvercrowding = 0;
    };

    int maxReputation = 20;
    int currentReputation = 20;
    int requiredConsecutiveCorrectDecisions = 5;
    int reputationRecoveryAmount = 1;
    /// The streak that popups show: a completed one stays here until the next report or loss.
    int lastStreakForDisplay = 0;

    void ReportCorrectDecision();
    /// Each loss gives the points that it took: one, or none when nothing was left to take.
    int ReportIncorrectDecision();
    /// Changes nothing.
    void ReportNeutralDecision(std::string_view reason) const;
    int ReportVehicleTimeout(Ref<VehicleController> vehicle = {}) override;
    int ApplyCongestionPenalty();
    void RestoreReputation(int amount);
    void ResetReputation();

    int GetCurrentReputation() const { return currentReputation; }
    int GetMaxReputation() const { return maxReputation; }
    float GetReputationPercentage() const;
    bool HasMoreThan10PercentReputation() const;
    int GetConsecutiveCorrectDecisions() const { return _consecutiveCorrectDecisions; }
    int GetConsecutiveCorrectDecisionsForDisplay() const { return lastStreakForDisplay; }
    int GetRequiredConsecutiveCorrectDecisions() const { return requiredConsecutiveCorrectDecisions; }
    int GetCompletedStreaksThisMatch() const { return _completedStreaksThisMatch; }
    LossStats GetReputationLossStats() const { return _losses; }
    const std::string& GetLastReputationLossReason() const { return _lastReputationLossReason; }
    std::optional<ReputationLossType> GetLastReputationLossType() const { return _lastReputationLossType; }
    /// The vehicles that had yet to clear the checkpoint when the HUD was last refreshed, by lane.
    std::map<int, int> GetVehiclesPerLane() const { return _vehiclesPerLane; }

    static bool IsZenAndTimersDisabled();
    static bool IsZenModeActive();
    static bool IsZenAndOvercrowdingPenaltyDisabled();
    static bool IsZenModeWithoutOvercrowdingProtection();

    void Describe(Schema& schema) override;

private:
    void OnCreate() override {
        if (ClaimLastingInstance()) BecomeReputationHooks();
    }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    int ApplyInstantReputationLoss(std::string reason, ReputationLossType type);
    void SetReputation(int value);
    void UpdateReputationUI();
    void CountVehiclesPerLane();
    void DescribeCommands(Schema& schema);

    int _consecutiveCorrectDecisions = 0;
    int _completedStreaksThisMatch = 0;
    LossStats _losses;
    std::string _lastReputationLossReason;
    std::optional<ReputationLossType> _lastReputationLossType;
    std::vector<Ref<VehicleController>> _reportedTimeouts;
    std::map<int, int> _vehiclesPerLane;
};

} // namespace Quillmere
