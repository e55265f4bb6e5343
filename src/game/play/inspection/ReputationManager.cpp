/*
 * Keeps the player's points, the streak of correct decisions and a tally of losses by cause. The
 * three kinds of loss meet in ApplyInstantReputationLoss, which breaks the streak, takes a point
 * and ends the match at zero. Losses, recoveries and resets all pass through SetReputation, which
 * limits the value and refreshes the HUD together with the vehicle counts per lane. HUD and lanes
 * are looked up at each refresh, so no reference to them has to survive a change of scene.
 */
#include "game/play/inspection/ReputationManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/play/MatchControl.h"
#include "game/play/MatchHud.h"
#include "game/play/TutorialHooks.h"
#include "game/play/feedback/GameFeedbackManager.h"
#include "game/play/lanes/LaneManager.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/VehicleData.h"
#include "game/progression/missions/MissionsService.h"

namespace Quillmere {

namespace {

constexpr float kCriticalPercentage = 10;

// The texts fall back to a general one when there is no vehicle or it carries no VehicleData.
std::string TimeoutReason(Ref<VehicleController> vehicle) {
    const Ref<VehicleData> papers = vehicle ? vehicle->Get<VehicleData>() : nullptr;
    if (!papers) return "Vehículo abandonó por timeout";
    return fmt::format("{} {}{} abandonó por timeout", papers->vehicleBrand, papers->vehicleModel,
                       vehicle->IsSpecialVehicle() ? " de emergencia" : "");
}

// A running tutorial is told instead of the match, so running out of points does not end the match
// during it. With neither a tutorial nor a match, nothing happens.
void TriggerGameOver() {
    TutorialHooks& tutorial = TutorialHooks::Current();
    if (tutorial.IsRunning()) {
        tutorial.NotifyReputationZero();
    } else if (const auto match = MatchControl::Instance()) {
        match->GameOver();
    }
}

// A scene with neither a lane manager nor a vehicle counts as having no traffic, and nothing is
// logged there. The LaneManager error therefore appears only when vehicles exist without one.
void ReportMissingNeighbours() {
    const bool hasTraffic = Find<LaneManager>() || Find<VehicleController>();
    if (!hasTraffic) return;
    if (!Find<LaneManager>()) Log::Error("[Reputation] No se encontró LaneManager");
    if (!Find<MatchHud>()) Log::Error("[Reputation] No se encontró GameHUDManager");
}

} // namespace

void ReputationManager::OnEnable() {
    // The refresh runs one frame after the load and then searches for the HUD, so the new scene's
    // HUD receives the current points.
    Scenes().onLoaded.Connect(*this,
                              [this](const std::string&) { After(NextFrame(), [this] { UpdateReputationUI(); }); });
}

void ReputationManager::OnStart() {
    ReportMissingNeighbours();
    SetReputation(maxReputation);
    lastStreakForDisplay = 0;
    _completedStreaksThisMatch = 0;
}

void ReputationManager::OnDisable() {
    Scenes().onLoaded.Disconnect(*this);
}

void ReputationManager::ResetReputation() {
    _consecutiveCorrectDecisions = 0;
    lastStreakForDisplay = 0;
    _completedStreaksThisMatch = 0;
    _losses = {};
    // Forgetting these vehicles lets a timeout of any of them cost a point again.
    _reportedTimeouts.clear();
    _lastReputationLossReason.clear();
    _lastReputationLossType.reset();
    SetReputation(maxReputation);
}

// With 5 required, the first four calls show 1 to 4. The fifth shows 5, restores the points and
// sets the inner streak to 0 while the shown one stays at 5; the sixth shows 1. A streak completed
// at full reputation gains no points but still counts and is still reported to the missions.
void ReputationManager::ReportCorrectDecision() {
    lastStreakForDisplay = ++_consecutiveCorrectDecisions;
    if (_consecutiveCorrectDecisions < requiredConsecutiveCorrectDecisions) return;

    RestoreReputation(reputationRecoveryAmount);
    _consecutiveCorrectDecisions = 0;
    ++_completedStreaksThisMatch;
    Missions::MissionsService::NotifyTicketStreak(requiredConsecutiveCorrectDecisions);
}

int ReputationManager::ReportIncorrectDecision() {
    return ApplyInstantReputationLoss("Decisión incorrecta del jugador", ReputationLossType::IncorrectDecision);
}

void ReputationManager::ReportNeutralDecision(std::string_view reason) const {
    Log::Info("[Reputation] Decisión neutral: {} (racha {})", reason, _consecutiveCorrectDecisions);
}

// Costs a point at most once per vehicle between resets, and nothing in a mode without timers. A
// call without a vehicle has nothing to compare, so it is penalised every time.
int ReputationManager::ReportVehicleTimeout(Ref<VehicleController> vehicle) {
    if (IsZenAndTimersDisabled()) {
        Log::Info("[Reputation] Timeout ignorado: el modo no tiene temporizadores");
        return 0;
    }
    if (vehicle) {
        // Only existing vehicles are added, so an entry equal to null is one whose vehicle has
        // gone since. Dropping these keeps the list from growing through a match.
        std::erase(_reportedTimeouts, nullptr);
        if (std::ranges::count(_reportedTimeouts, vehicle) > 0) {
            Log::Warning("[Reputation] El timeout de {} ya fue penalizado", vehicle->Name());
            return 0;
        }
        _reportedTimeouts.push_back(vehicle);
    }
    const int taken = ApplyInstantReputationLoss(TimeoutReason(vehicle), ReputationLossType::VehicleTimeout);
    // Shown even when no point was left to take.
    GameFeedbackManager::ShowVehicleTimeoutPenalty(vehicle);
    return taken;
}

int ReputationManager::ApplyCongestionPenalty() {
    return ApplyInstantReputationLoss("Congestión global", ReputationLossType::LaneOvercrowding);
}

// The sum saturates instead of overflowing, and SetReputation then limits it to the maximum. A
// negative amount would lower the points without breaking the streak or ending the match.
void ReputationManager::RestoreReputation(int amount) {
    SetReputation(SaturatingAdd(currentReputation, amount));
}

int ReputationManager::ApplyInstantReputationLoss(std::string reason, ReputationLossType type) {
    _lastReputationLossReason = std::move(reason);
    _lastReputationLossType = type;
    _consecutiveCorrectDecisions = 0;
    lastStreakForDisplay = 0;
    const int before = currentReputation;
    SetReputation(currentReputation - 1);
    // Measured after the limit is applied: from 20 to 19 gives 1, while at 0 the value stays 0 and
    // gives 0. It has to precede TriggerGameOver, so that nothing done there to the reputation can
    // change the result. The tally below grows even when nothing was taken.
    const int taken = before - currentReputation;
    switch (type) {
        case ReputationLossType::IncorrectDecision: ++_losses.incorrectDecisions; break;
        case ReputationLossType::VehicleTimeout: ++_losses.timeouts; break;
        case ReputationLossType::LaneOvercrowding: ++_losses.laneOvercrowding; break;
    }
    if (currentReputation <= 0) TriggerGameOver();
    return taken;
}

// Reaching 0 here does not end the match by itself; only ApplyInstantReputationLoss checks for
// that.
void ReputationManager::SetReputation(int value) {
    currentReputation = Clamp(value, 0, maxReputation);
    UpdateReputationUI();
}

void ReputationManager::UpdateReputationUI() {
    if (const auto hud = Find<MatchHud>()) hud->SetReputation(currentReputation, maxReputation);
    CountVehiclesPerLane();
}

void ReputationManager::CountVehiclesPerLane() {
    _vehiclesPerLane.clear();
    const auto road = Find<LaneManager>();
    if (!road) return;
    for (const LaneManager::LaneData& lane : road->lanes) {
        // Looking up the index creates an entry of 0, so a lane without a spawn or exit point
        // still appears in the map. Without a LaneManager the map stays empty.
        int& count = _vehiclesPerLane[lane.laneIndex];
        if (!lane.spawnPoint || !lane.exitPoint) continue;
        ForEach<VehicleController>([&](const VehicleController& vehicle) {
            if (vehicle.currentLane == lane.laneIndex && !vehicle.hasCompletedCheckpoint) ++count;
        });
    }
}

// A maximum of 0 or less gives 0 and avoids the division. With a maximum of 20, 3 points are 15%.
float ReputationManager::GetReputationPercentage() const {
    return maxReputation > 0 ? static_cast<float>(currentReputation) * 100 / static_cast<float>(maxReputation) : 0;
}

bool ReputationManager::HasMoreThan10PercentReputation() const {
    // Exactly 10% does not count as more: with a maximum of 20, 2 points give false and 3 give
    // true.
    return GetReputationPercentage() > kCriticalPercentage;
}

bool ReputationManager::IsZenAndTimersDisabled() {
    return Game::GameModeManager::AreTimersOff();
}

bool ReputationManager::IsZenModeActive() {
    const auto modes = Game::GameModeManager::Instance();
    return modes && modes->IsZen();
}

bool ReputationManager::IsZenAndOvercrowdingPenaltyDisabled() {
    // The instance can be used without a check because IsZenModeActive is true only when there is
    // one.
    return IsZenModeActive() && Game::GameModeManager::Instance()->ZenDisableOvercrowdingPenalty();
}

bool ReputationManager::IsZenModeWithoutOvercrowdingProtection() {
    // Outside zen mode both this and the previous query are false, so the two are not opposites of
    // each other.
    return IsZenModeActive() && !IsZenAndOvercrowdingPenaltyDisabled();
}

void ReputationManager::Describe(Schema& schema) {
    schema.Field("maxReputation", maxReputation).Field("currentReputation", currentReputation);
    schema.Field("requiredConsecutiveCorrectDecisions", requiredConsecutiveCorrectDecisions);
    schema.Field("reputationRecoveryAmount", reputationRecoveryAmount);
    DescribeCommands(schema);
}

void ReputationManager::DescribeCommands(Schema& schema) {
    const auto logPercentage = [this] {
        Log::Info("[Reputation] {:.1f} %, más del 10 %: {}", GetReputationPercentage(),
                  HasMoreThan10PercentReputation());
    };
    schema.Command("TestIncorrectDecision", [this] { ReportIncorrectDecision(); });
    schema.Command("TestVehicleTimeout", [this] { ReportVehicleTimeout(); });
    schema.Command("TestCorrectDecision", [this] { ReportCorrectDecision(); });
    schema.Command("Test5CorrectDecisions", [this] {
        for (int i = 0; i < 5; ++i) ReportCorrectDecision();
    });
    // These three commands set points, not percentages. 1, 2 and 3 match the names only while the
    // maximum is 20.
    schema.Command("SetReputationTo5Percent", [this] { SetReputation(1); });
    schema.Command("SetReputationTo10Percent", [this] { SetReputation(2); });
    schema.Command("SetReputationTo15Percent", [this] { SetReputation(3); });
    schema.Command("TestReputationBlockWithLaneOvercrowding", [this, logPercentage] {
        // The list is filled before the loop changes anything, so its last value is the original
        // reputation and the loop ends by restoring it. Writing the field directly leaves the HUD
        // alone until the refresh afterwards.
        for (const int value : {1, maxReputation / 2, currentReputation}) {
            currentReputation = value;
            logPercentage();
        }
        UpdateReputationUI();
    });
    schema.Command("ShowCurrentStats", [this] {
        Log::Info("[Reputation] {}/{}, racha {}, decisiones incorrectas {}, timeouts {}, atascos {}", currentReputation,
                  maxReputation, _consecutiveCorrectDecisions, _losses.incorrectDecisions, _losses.timeouts,
                  _losses.laneOvercrowding);
    });
    schema.Command("DiagnosticReputationSystemCheck", logPercentage);
}

} // namespace Quillmere
