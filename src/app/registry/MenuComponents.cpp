#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/menu/main/MainMenuAutoSetup.h"
#include "game/menu/main/MainMenuController.h"
#include "game/menu/ranking/RankingUIManager.h"

namespace Quillmere {

void RegisterMenuComponents(ComponentRegistry& registry) {
    registry.Add<MainMenuAutoSetup, MainMenuController, RankingUIManager>();
}

} // namespace Quillmere
