#pragma once

namespace Quillmere {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

} // namespace Quillmere
