#include "app/Definition.h"

#include "app/registry/Registry.h"

namespace Quillmere {

namespace {

void RegisterComponents(ComponentRegistry& registry) {
    RegisterFoundationComponents(registry);
    RegisterProgressionComponents(registry);
    RegisterTrafficComponents(registry);
    RegisterInspectionComponents(registry);
    RegisterIncidentComponents(registry);
    RegisterMatchComponents(registry);
    RegisterMenuComponents(registry);
    RegisterTutorialComponents(registry);
    RegisterDevtoolsComponents(registry);
}

} // namespace

GameDefinition DefineGame(const OnlineOptions& online) {
    GameDefinition game;
    game.registerComponents = RegisterComponents;
    game.beforeDisplay = {
        [online] { StartOnlineServices(online); },
    };
    game.beforeFirstScene = {};
    game.afterFirstScene = {};
    return game;
}

} // namespace Quillmere
