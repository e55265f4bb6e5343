#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quillmere {

void RegisterTutorialComponents(ComponentRegistry& registry) {
    registry.Add<>();
}

} // namespace Quillmere
