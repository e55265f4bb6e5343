#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quillmere {

void RegisterTrafficComponents(ComponentRegistry& registry) {
    registry.Add<>();
}

} // namespace Quillmere
