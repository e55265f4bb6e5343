/*
 * Reports the destruction of its own object to the spawner, if it has one.
 */
#include "game/play/traffic/spawning/VehicleLifetimeHook.h"

#include "game/play/traffic/spawning/VehicleSpawner.h"

namespace Quillmere {

void VehicleLifetimeHook::OnDestroy() {
    if (spawner) spawner->NotifyVehicleDestroyed(&Object());
}

} // namespace Quillmere
