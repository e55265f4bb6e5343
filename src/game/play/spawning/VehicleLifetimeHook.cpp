/*
 * Reports the destroyed vehicle's object to its spawner, if one is set.
 */
#include "game/play/spawning/VehicleLifetimeHook.h"

#include "game/play/spawning/VehicleSpawner.h"

namespace Quillmere {

void VehicleLifetimeHook::OnDestroy() {
    if (spawner) spawner->NotifyVehicleDestroyed(&Object());
}

} // namespace Quillmere
