#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quillmere {

void RegisterInspectionComponents(ComponentRegistry& registry) {
    registry.Add<>();
}

} // namespace Quillmere
