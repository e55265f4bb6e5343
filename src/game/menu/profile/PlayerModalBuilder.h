#pragma once

#include "engine/scene/SceneObject.h"

namespace Quillmere {
class Button;
class Text;
class UiRect;
} // namespace Quillmere

/// Lays out the player's page, with a tab for the statistics and one for the inventory, and hands it to a
/// `PlayerPanelController`.
namespace Quillmere::UI::PlayerModalBuilder {

struct Refs {
    Ref<SceneObject> panel;
    Ref<Text> titleText;
    Ref<Button> closeButton;
    Ref<Button> tabStatsButton;
    Ref<Button> tabInventoryButton;
    Ref<UiRect> contentRoot;
    Ref<SceneObject> statsPanelRoot;
    Ref<UiRect> inventoryContent;
    Ref<Text> inventoryBodyText;
    /// Always absent: the missions have a page of their own.
    Ref<Button> tabMissionsButton;
    Ref<SceneObject> missionsPanelRoot;
};

/// Leaves it hidden.
Refs Build(ObjectArg parent);
/// The parent's own page, built when it has none.
Ref<SceneObject> FindOrBuild(ObjectArg parent);

} // namespace Quillmere::UI::PlayerModalBuilder
