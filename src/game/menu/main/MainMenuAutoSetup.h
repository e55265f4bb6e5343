#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class Font;
class FontManager;
class MainMenuController;
class UIIconLibrary;

/// Builds the main menu, with all its hidden panels, and hands it to a `MainMenuController`. A scene that has a canvas
/// already gets only the background, and must bring its own controller. Any of the sprites may be left empty.
class MainMenuAutoSetup : public Component {
public:
    bool autoSetupOnPlay = true;
    bool createBackground = true;
    /// Shown when there is no `backgroundSprite`.
    Color backgroundColor = Colors::kWhite;
    Sprite backgroundSprite;
    bool createTitle = false;
    std::shared_ptr<Font> gameFont;
    Ref<FontManager> fontManager;
    Sprite closePanelSprite;
    Ref<UIIconLibrary> iconLibrary;
    /// For icons that the library lacks.
    Sprite soundIconSprite;
    Sprite vibrationIconSprite;
    Sprite disabledOverlaySprite;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;

    void BootThenBuildMenu();
    void EnsureFontManagerAndFont();
    void CreateFullMenuUI() const;
    void EnsureOrUpdateBackground(ObjectArg canvas) const;
    void CreateOptionsPanel(MainMenuController& menu) const;
    void CreateNamePanel(MainMenuController& menu) const;
};

} // namespace Quillmere
