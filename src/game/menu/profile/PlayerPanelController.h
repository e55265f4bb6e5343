#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {
class Button;
class Text;
class UiRect;
} // namespace Quillmere

namespace Quillmere::UI {

/// Switches the tabs of the player's page and lists the inventory. The page reopens on the tab chosen last. Any field
/// may be empty.
class PlayerPanelController : public Component {
public:
    enum class Tab { Stats, Inventory };

    Ref<Button> tabStatsButton;
    Ref<Button> tabInventoryButton;
    Ref<SceneObject> statsPanelRoot;
    Ref<UiRect> inventoryContent;
    /// The first child of `inventoryContent`, for what the list has to say in place of rows.
    Ref<Text> bodyText;
    /// Carried as data: the missions have a page of their own, so `RebuildMissions` has nothing to do either.
    Ref<Button> tabMissionsButton;
    Ref<SceneObject> missionsPanelRoot;

    /// Also shows the page.
    void OpenInventoryTab();
    void ShowTab(Tab tab) const;
    void RebuildInventory() const;
    void RebuildMissions() const {}

    void Describe(Schema& schema) override;

private:
    void OnEnable() override;
    void ChooseTab(Tab tab);

    Tab _activeTab = Tab::Stats;
};

} // namespace Quillmere::UI
