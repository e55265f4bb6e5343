/*
 * Assembles the player's page from the outside in: the page and its title, the tab strip, a
 * content area shared by the statistics panel and the inventory list, and the close icon. Each
 * step stores what it made in one `Refs`, and later steps read their parents from it, so the order
 * of the calls matters. A controller on the page then receives the references it needs to switch
 * between the two tabs.
 */
#include "game/menu/profile/PlayerModalBuilder.h"

#include "game/foundation/ui/Kit.h"
#include "game/menu/profile/PlayerPanelController.h"
#include "game/menu/profile/StatsModalBuilder.h"

namespace Quillmere::UI::PlayerModalBuilder {

namespace {

constexpr std::string_view kModalName = "PlayerModal";

void CreateTabs(Refs& refs) {
    constexpr Ui::ButtonStyle kStyle{.fontSize = 50};
    // The strip starts at 0.84 of the page's height, just where the content area ends, so the two
    // meet without overlapping.
    const auto tabs = Ui::Group(refs.panel, "Tabs").Anchors({0.06f, 0.84f}, {0.94f, 0.89f}).Offsets({20, 0}, {-20, 0});
    refs.tabStatsButton = Ui::TextButton(tabs, "TabStats", {"UI", "profile_tab_stats", "Estadísticas"}, kStyle)
                              .Anchors({0, 0}, {0.32f, 1});
    refs.tabInventoryButton = Ui::TextButton(tabs, "TabInventory", {"UI", "player_tab_inventory", "Inventario"}, kStyle)
                                  .Anchors({0.34f, 0}, {0.66f, 1});
    for (const Ref<Button>& tab : {refs.tabStatsButton, refs.tabInventoryButton}) Ui::LabelOf(tab).NoWrap();
}

void CreateInventoryArea(Refs& refs) {
    // Starts hidden because it shares `contentRoot` with the statistics panel; the controller's
    // `ShowTab` decides which of the two is seen.
    refs.inventoryContent =
        Ui::ScrollList(refs.contentRoot, "InventoryScroll").Stretch().Offsets({}, {0, -12}).Hidden()->content;
    refs.inventoryBodyText = Ui::ListMessage(refs.inventoryContent);
}

// Copies references by value, so it has to run after the tabs, the statistics panel and the
// inventory list exist; a field copied earlier would stay empty.
void AttachController(const Refs& refs) {
    PlayerPanelController& player = *refs.panel->Add<PlayerPanelController>();
    player.tabStatsButton = refs.tabStatsButton;
    player.tabInventoryButton = refs.tabInventoryButton;
    player.statsPanelRoot = refs.statsPanelRoot;
    player.inventoryContent = refs.inventoryContent;
    player.bodyText = refs.inventoryBodyText;
}

} // namespace

Refs Build(ObjectArg parent) {
    Refs refs;
    refs.panel = &Ui::Page(parent, kModalName).Object();
    refs.titleText = Ui::Heading(refs.panel, "Title", {"UI", "player_title", "JUGADOR"}, 100);
    CreateTabs(refs);
    refs.contentRoot = Ui::Group(refs.panel, "ContentRoot").Anchors({0.08f, 0.12f}, {0.92f, 0.84f});
    refs.statsPanelRoot = StatsModalBuilder::BuildPanel(refs.contentRoot);
    CreateInventoryArea(refs);
    refs.closeButton = Ui::CloseIcon(refs.panel, "ClosePlayerIcon", "player");
    AttachController(refs);
    return refs;
}

Ref<SceneObject> FindOrBuild(ObjectArg parent) {
    const Ref<SceneObject> existing = parent->FindChild(kModalName);
    return existing ? existing : Build(parent).panel;
}

} // namespace Quillmere::UI::PlayerModalBuilder
