#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"

namespace Quillmere {

void RegisterDevtoolsComponents(ComponentRegistry& registry) {
    registry.Add<>();
}

} // namespace Quillmere
