#pragma once

// The component types that scenes, templates and debug commands can name, by area of the game.

namespace Quillmere {

class ComponentRegistry;

void RegisterFoundationComponents(ComponentRegistry& registry);
void RegisterProgressionComponents(ComponentRegistry& registry);
void RegisterTrafficComponents(ComponentRegistry& registry);
void RegisterInspectionComponents(ComponentRegistry& registry);
void RegisterIncidentComponents(ComponentRegistry& registry);
void RegisterMatchComponents(ComponentRegistry& registry);
void RegisterMenuComponents(ComponentRegistry& registry);
void RegisterTutorialComponents(ComponentRegistry& registry);
void RegisterDevtoolsComponents(ComponentRegistry& registry);

} // namespace Quillmere
