#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Quillmere {
class Button;
class Text;
class UiRect;
} // namespace Quillmere

/// Lays out the shop's page, and hands it to a `ShopPanelController`, which fills it whenever it is shown.
namespace Quillmere::UI::Menu::ShopPanelBuilder {

struct Refs {
    Ref<SceneObject> panel;
    Ref<Button> closeButton;
    Ref<Text> titleText;
    Ref<Text> currencyValueText;
    Ref<Button> claimDailyButton;
    Ref<UiRect> itemsContent;
    Ref<Button> tabCosmeticsButton;
    Ref<Button> tabConsumablesButton;
    Ref<Button> tabUpgradesButton;
    Ref<Button> buyMoreBrevinsButton;
    Ref<Button> openInventoryButton;
    Ref<Text> bodyText;
};

/// Leaves it hidden. Without a sprite the close icon is the shared one.
Refs Build(ObjectArg parent, const Sprite& closeIconOverride = {});

} // namespace Quillmere::UI::Menu::ShopPanelBuilder
