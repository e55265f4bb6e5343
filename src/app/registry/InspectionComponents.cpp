/*
 * Adds to the registry what the player uses to judge a vehicle: its papers, the checkpoint and its
 * scores, the ways to select a vehicle, and the glow that marks things.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/play/glow/CheckpointArchGlowController.h"
#include "game/play/glow/CheckpointArchSetup.h"
#include "game/play/glow/GlowManager.h"
#include "game/play/glow/GlowMaterialCreator.h"
#include "game/play/glow/GlowSetup.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/inspection/CheckpointManager.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/inspection/ModalPreviewCamera.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/inspection/ScoreManager.h"
#include "game/play/inspection/TouchFeedback.h"
#include "game/play/inspection/VehicleSelectionSystem.h"
#include "game/play/inspection/VehicleSelector.h"
#include "game/play/inspection/VehicleSelectorInputSystem.h"
#include "game/play/vehicles/papers/Denunciable.h"
#include "game/play/vehicles/papers/VehicleData.h"
#include "game/play/vehicles/papers/VehicleDocumentation.h"

namespace Quillmere {

void RegisterInspectionComponents(ComponentRegistry& registry) {
    // These three sit under the vehicles folder but are registered here, because they hold what an
    // inspection looks at. The vehicle's own controller is registered with the traffic components.
    registry.Add<Denunciable, VehicleData, VehicleDocumentation>();
    registry.Add<CheckpointManager, ReputationManager, ScoreManager, ModalManager, ModalPreviewCamera>();
    registry.Add<VehicleSelector, VehicleSelectorInputSystem, VehicleSelectionSystem, TouchFeedback>();
    // GlowFadeSetup is not missing from this list: it is one of the devtools components.
    registry.Add<VehicleGlowController, GlowManager, GlowMaterialCreator, GlowSetup>();
    registry.Add<CheckpointArchGlowController, CheckpointArchSetup>();
}

} // namespace Quillmere
