#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/devtools/accidents/AccidentManagerSetup.h"
#include "game/devtools/accidents/AccidentPrefabCreator.h"
#include "game/devtools/accidents/AccidentSystemAutoSetup.h"
#include "game/devtools/glow/CheckpointArchGlowSetup.h"
#include "game/devtools/glow/CheckpointArchRenderer.h"
#include "game/devtools/glow/GlowFadeSetup.h"
#include "game/devtools/inspection/ModalQuickSetup.h"
#include "game/devtools/inspection/VehicleDataQuickSetup.h"
#include "game/devtools/timers/VehicleTimerAutoConfig.h"
#include "game/devtools/timers/VehicleTimerCleanup.h"
#include "game/devtools/timers/VehicleTimerSetup.h"

namespace Quillmere {

void RegisterDevtoolsComponents(ComponentRegistry& registry) {
    registry.Add<Tools::AccidentManagerSetup, Tools::AccidentPrefabCreator, Tools::AccidentSystemAutoSetup>();
    registry.Add<VehicleTimerSetup, VehicleTimerCleanup, VehicleTimerAutoConfig>();
    registry.Add<GlowFadeSetup, CheckpointArchGlowSetup, CheckpointArchRenderer>();
    registry.Add<ModalQuickSetup, VehicleDataQuickSetup>();
}

} // namespace Quillmere
