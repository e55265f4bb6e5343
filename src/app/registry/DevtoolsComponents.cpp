#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/devtools/timers/VehicleTimerAutoConfig.h"
#include "game/devtools/timers/VehicleTimerCleanup.h"
#include "game/devtools/timers/VehicleTimerSetup.h"

namespace Quillmere {

void RegisterDevtoolsComponents(ComponentRegistry& registry) {
    registry.Add<VehicleTimerSetup, VehicleTimerCleanup, VehicleTimerAutoConfig>();
}

} // namespace Quillmere
