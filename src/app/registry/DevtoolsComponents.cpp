/*
 * Adds the set-up, clean-up and capture helpers to the component registry, so that they can be
 * created by name like the game's own parts.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/devtools/accidents/AccidentManagerSetup.h"
#include "game/devtools/accidents/AccidentPrefabCreator.h"
#include "game/devtools/accidents/AccidentSystemAutoSetup.h"
#include "game/devtools/capture/VideoModeBootstrap.h"
#include "game/devtools/capture/VideoModeManager.h"
#include "game/devtools/glow/CheckpointArchGlowSetup.h"
#include "game/devtools/glow/CheckpointArchRenderer.h"
#include "game/devtools/glow/GlowFadeSetup.h"
#include "game/devtools/inspection/ModalQuickSetup.h"
#include "game/devtools/inspection/VehicleDataQuickSetup.h"
#include "game/devtools/inspection/VehiclePrefabSetup.h"
#include "game/devtools/scene/AutoScaleToCollider.h"
#include "game/devtools/scene/LayerSetup.h"
#include "game/devtools/scene/SceneSetup.h"
#include "game/devtools/scene/SimpleSetup.h"
#include "game/devtools/scene/TempSpriteGenerator.h"
#include "game/devtools/timers/VehicleTimerAutoConfig.h"
#include "game/devtools/timers/VehicleTimerCleanup.h"
#include "game/devtools/timers/VehicleTimerSetup.h"

namespace Quillmere {

// DefineGame's registration calls this without a condition, so the helpers are known in every game
// it defines. A new helper stays unknown until its type is listed here, and including its header
// is not enough.
void RegisterDevtoolsComponents(ComponentRegistry& registry) {
    registry.Add<Tools::AccidentManagerSetup, Tools::AccidentPrefabCreator, Tools::AccidentSystemAutoSetup>();
    registry.Add<VehicleTimerSetup, VehicleTimerCleanup, VehicleTimerAutoConfig>();
    // The arch types that belong to play, CheckpointArchGlowController and CheckpointArchSetup,
    // are registered with the inspection components instead.
    registry.Add<GlowFadeSetup, CheckpointArchGlowSetup, CheckpointArchRenderer>();
    registry.Add<ModalQuickSetup, VehicleDataQuickSetup, VehiclePrefabSetup>();
    registry.Add<SceneSetup, SimpleSetup, TempSpriteGenerator, LayerSetup, AutoScaleToCollider>();
    registry.Add<VideoModeManager, VideoModeBootstrap>();
}

} // namespace Quillmere
