/*
 * Adds the controllers of the main menu and its panels to the registry.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/menu/main/MainMenuAutoSetup.h"
#include "game/menu/main/MainMenuController.h"
#include "game/menu/profile/PlayerPanelController.h"
#include "game/menu/profile/StatsPanelController.h"
#include "game/menu/ranking/RankingUIManager.h"
#include "game/menu/shop/ShopPanelController.h"

namespace Quillmere {

void RegisterMenuComponents(ComponentRegistry& registry) {
    registry.Add<MainMenuAutoSetup, MainMenuController, RankingUIManager>();
    // The three panels live in three different namespaces, so each name needs its own qualifier.
    registry.Add<UI::Menu::ShopPanelController, UI::PlayerPanelController, Stats::StatsPanelController>();
}

} // namespace Quillmere
