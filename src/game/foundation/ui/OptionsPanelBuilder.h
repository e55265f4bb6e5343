#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Quillmere {
class Button;
class Image;
class Text;
class UIIconLibrary;
} // namespace Quillmere

/// The options of the main menu and the pause menu; a scene has one panel. Its switches, languages, restore button and
/// close icon work by themselves, while the instructions and update buttons are for the caller to wire.
namespace Quillmere::UI::Menu::OptionsPanelBuilder {

struct Settings {
    /// The shared one when absent.
    Ref<UIIconLibrary> iconLibrary;
    /// For icons that the library lacks.
    Sprite soundIconFallback;
    Sprite vibrationIconFallback;
    Sprite disabledOverlayFallback;
    /// Goes before the library's.
    Sprite closePanelSprite;
    bool createLanguageIconsIfEmpty = true;
    bool includeInstructionsButton = true;
    bool includeUpdatesButton = false;
};

/// Parts that the panel lacks are absent.
struct Refs {
    Ref<SceneObject> panel;
    Ref<Button> audioButton;
    Ref<Button> vibrationButton;
    Ref<Image> audioDisabledOverlay;
    Ref<Image> vibrationDisabledOverlay;
    Ref<SceneObject> languageIconsContainer;
    Ref<Button> restoreDefaultsButton;
    Ref<Button> closeIconButton;
    Ref<Text> titleText;
    Ref<Button> instructionsButton;
    Ref<Button> checkUpdatesButton;
};

/// The scene's panel, which is built, hidden, when there is none yet.
Refs Build(ObjectArg parent, const Settings& settings = {});
/// Finds a panel's parts, binds their handlers again and shows the stored settings.
Refs Refresh(ObjectArg panel, Ref<UIIconLibrary> iconLibrary = {});

/// After the close icon has hidden the panel.
Signal<>& OnClosed();

} // namespace Quillmere::UI::Menu::OptionsPanelBuilder
