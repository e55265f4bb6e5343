/*
 * Counts down for registered vehicles and lets each one through once no other vehicle waits in its
 * lane. Registering spawns a label, stores it with the vehicle in `_activeTimers` and starts a
 * routine that polls the lane. The countdown itself lives in the label, which `OnUpdate` advances
 * each frame and `AutoPass` reads for the reward. Unregistering destroys the label, which also
 * ends the routine without a reward.
 */
#include "game/play/emergencies/overlay/SpecialTimerManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/play/emergencies/EmergencyTimerData.h"
#include "game/play/emergencies/overlay/SpecialTimerUI.h"
#include "game/play/inspection/ScoreManager.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

constexpr float kAutoPassIntervalSeconds = 0.2f;

bool IsWaiting(const VehicleController& vehicle) {
    return vehicle.isInCheckpoint && !vehicle.hasCompletedCheckpoint;
}

// Two waiting vehicles in one lane block each other: with A and B both at the line in lane 1,
// neither passes until the other has completed the checkpoint or left.
bool WaitsAlone(const VehicleController& vehicle) {
    return IsWaiting(vehicle) && !FindIf<VehicleController>([&](const VehicleController& other) {
               return &other != &vehicle && other.currentLane == vehicle.currentLane && IsWaiting(other);
           });
}

} // namespace

void SpecialTimerManager::RegisterSpecialVehicle(Ref<VehicleController> vehicle, float seconds) {
    if (!vehicle) return;
    if (std::ranges::count(_activeTimers, vehicle, &Entry::vehicle) > 0) {
        Log::Warning("[STM] Vehículo {} ya está registrado en SpecialTimerManager", vehicle->Name());
        return;
    }
    if (!timerUIPrefab) {
        Log::Error("[STM] timerUIPrefab es null - no se puede crear UI de timer especial");
        return;
    }
    // Checked on the template, before anything is spawned, so a wrong template leaves no stray
    // object behind.
    if (!timerUIPrefab.Get<SpecialTimerUI>()) {
        Log::Error("[STM] La plantilla {} no tiene SpecialTimerUI", timerUIPrefab.Name());
        return;
    }
    Log::Info("[STM] Registrando vehículo especial {} con timer inicial de {}s", vehicle->Name(), seconds);
    const Entry entry{vehicle, timerUIPrefab.Spawn(Position(), this)->Get<SpecialTimerUI>()};
    entry.label->AttachToVehicle(vehicle, seconds);
    // Stored before the routine starts: a vehicle that already waits alone gets through without a
    // single wait, and `AutoPass` must then find the entry to remove it.
    _activeTimers.push_back(entry);
    Log::Info("[STM] Timer UI creado correctamente para {}", vehicle->Name());
    Run(AutoPass(entry));
}

void SpecialTimerManager::UnregisterSpecialVehicle(Ref<VehicleController> vehicle) {
    std::erase_if(_activeTimers, [&](const Entry& entry) {
        if (entry.vehicle != vehicle) return false;
        if (entry.label) entry.label->Object().Destroy();
        return true;
    });
}

void SpecialTimerManager::OnUpdate() {
    // Absent references are equal, so this removes the labels of all the vehicles that are gone.
    UnregisterSpecialVehicle(nullptr);
    for (const Entry& entry : _activeTimers) {
        if (entry.label) entry.label->UpdatePositionAndTime();
    }
}

// Takes the entry by value, because `_activeTimers` may move or erase its elements while the
// routine is suspended.
Routine SpecialTimerManager::AutoPass(Entry entry) {
    const auto [vehicle, label] = entry;
    while (vehicle && label && !WaitsAlone(*vehicle)) co_await Seconds(kAutoPassIntervalSeconds);
    if (!vehicle || !label) co_return;

    // Read before `UnregisterSpecialVehicle` destroys the label that holds the time. The score is
    // rounded, while analytics gets the unrounded reward.
    const float reward = EmergencyTimerData::CheckpointReward(label->GetCurrentTime());
    ScoreManager::Award(RoundToInt(reward));
    Analytics::Track(
        Analytics::AnalyticsEvents::Specials::AutoPass,
        {{"result", "success"}, {"score", reward}, {"vehicle", vehicle->Name()}, {"lane", vehicle->currentLane}});
    vehicle->ResumeFromCheckpoint();
    UnregisterSpecialVehicle(vehicle);
}

void SpecialTimerManager::Describe(Schema& schema) {
    schema.Field("timerUIPrefab", timerUIPrefab);
}

} // namespace Quillmere
