/*
 * Hands one shared style to the vehicles' countdown timers and offers commands to inspect and tidy
 * them. At the start it sets the canvas, gives a timer to each vehicle found and then restyles all
 * timers found. SetupAllVehicleTimers covers the vehicles present when it runs, so one that
 * arrives later needs its own call to SetupVehicleTimer.
 */
#include "game/play/vehicles/VehicleTimerManager.h"

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/VehicleTimer.h"

namespace Quillmere {

void VehicleTimerManager::Describe(Schema& schema) {
    DescribeStyle(schema);
    schema.Field("setupOnStart", setupOnStart).Field("verbose", verbose).Field("timersCanvas", timersCanvas);
    schema.Command("SetupAllVehicleTimers", [this] { SetupAllVehicleTimers(); });
    schema.Command("UpdateAllTimers", [this] { UpdateAllTimers(); });
    schema.Command("ApplyConfigurationNow", [this] { ApplyConfigurationNow(); });
    schema.Command("CheckTimerStatus", CheckTimerStatus);
    // The lambda supplies the default arguments, which a plain function pointer would not carry.
    schema.Command("CleanupTimers", [] { CleanupTimers(); });
}

void VehicleTimerManager::OnStart() {
    if (!setupOnStart) return;
    // This comes before the timers are added, because a label goes on the canvas that is set when
    // it is built.
    VehicleTimer::SetTimersCanvas(timersCanvas);
    SetupAllVehicleTimers();
    UpdateAllTimers();
}

void VehicleTimerManager::SetupVehicleTimer(Ref<VehicleController> vehicle) const {
    // A vehicle that already has a timer keeps it and is only restyled, so setup can be repeated.
    if (vehicle) ApplyStyle(*vehicle->GetOrAdd<VehicleTimer>());
}

void VehicleTimerManager::SetupAllVehicleTimers() const {
    const auto vehicles = FindAll<VehicleController>();
    for (const auto& vehicle : vehicles) SetupVehicleTimer(vehicle);
    Log::InfoIf(verbose, "Timers configurados en {} vehículos", vehicles.size());
}

void VehicleTimerManager::UpdateAllTimers() const {
    const auto timers = FindAll<VehicleTimer>();
    for (const auto& timer : timers) {
        ApplyStyle(*timer);
        timer->SetFontSize(fontSize);
    }
    Log::InfoIf(verbose, "Actualizados {} timers", timers.size());
}

// The font size is left out: a new label takes it from the manager in BuildLabel, and
// UpdateAllTimers sets it on existing ones.
void VehicleTimerManager::ApplyStyle(VehicleTimer& timer) const {
    timer.SetTimerOffset(timerOffsetY);
    timer.SetTimerColor(timerColor);
    timer.SetDisplayFormat(showDecimal, timeFormat, minTimeUpdateStep);
}

void VehicleTimerManager::ApplyConfigurationNow() const {
    UpdateAllTimers();
    VehicleTimer::SetTimersCanvas(timersCanvas);
    Log::InfoIf(verbose, "Configuración aplicada: tamaño {}, offset {}, color ({}, {}, {}, {})", fontSize, timerOffsetY,
                timerColor.r, timerColor.g, timerColor.b, timerColor.a);
}

void VehicleTimerManager::CheckTimerStatus() {
    int valid = 0;
    int orphaned = 0;
    int disabled = 0;
    int unlabelled = 0;
    ForEach<VehicleTimer>([&](VehicleTimer& timer) {
        // The expression picks one counter to raise, so each timer is counted once. The missing
        // vehicle is tested first, because such a timer disables itself at creation and would
        // otherwise count as disabled.
        ++(!timer.HasVehicle() ? orphaned : timer.IsEnabled() ? valid : disabled);
    });
    ForEach<VehicleController>([&](VehicleController& vehicle) { unlabelled += vehicle.Get<VehicleTimer>() ? 0 : 1; });
    Log::Info("Timers válidos: {}, sin vehículo: {}, desactivados: {}; vehículos sin timer: {}", valid, orphaned,
              disabled, unlabelled);
}

void VehicleTimerManager::CleanupTimers(bool removeOrphaned, bool removeDisabled) {
    int removed = 0;
    ForEach<VehicleTimer>([&](VehicleTimer& timer) {
        // One matching reason is enough. With only removeDisabled set, a timer that disabled
        // itself for want of a vehicle goes too.
        if (!(removeOrphaned && !timer.HasVehicle()) && !(removeDisabled && !timer.IsEnabled())) return;
        timer.Destroy();
        ++removed;
    });
    Log::Info("Timers eliminados: {}", removed);
}

} // namespace Quillmere
