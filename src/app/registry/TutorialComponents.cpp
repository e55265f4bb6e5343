/*
 * Registers the tutorial's one component, which DefineGame also installs before the first scene.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmere {

void RegisterTutorialComponents(ComponentRegistry& registry) {
    registry.Add<Tutorial::TutorialManager>();
}

} // namespace Quillmere
