#pragma once

#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/foundation/SceneNames.h"
#include "game/foundation/modes/GameMode.h"
#include "game/menu/main/UpdatePage.h"

namespace Quillmere {

class Button;
class Image;
class RankingUIManager;
class Text;
class TextField;

/// What the main menu's buttons do. Its panels are siblings under the menu's canvas; any of them may be absent, and the
/// operation that would open it then does nothing. Online work that is still under way ends with the menu.
class MainMenuController : public Component {
public:
    std::string gameSceneName{kGameplayScene};
    /// Only an https address is opened. The shipped data sets it.
    std::string updatesUrl = UpdatePage::ShippedUrl();

    Ref<SceneObject> optionsPanel;
    Ref<SceneObject> instructionsPanel;
    Ref<SceneObject> namePanel;
    Ref<SceneObject> rankingPanel;
    /// The player modal, or the statistics modal in a menu without one.
    Ref<SceneObject> statsPanel;
    Ref<SceneObject> shopPanel;
    /// Built on first use.
    Ref<SceneObject> alertPanel;
    Ref<Text> alertText;

    /// Taken from `optionsPanel` at the start and at each opening.
    Ref<Button> audioButton;
    Ref<Button> vibrationButton;
    Ref<Image> audioDisabledOverlay;
    Ref<Image> vibrationDisabledOverlay;
    Ref<SceneObject> languageIconsContainer;
    Ref<Button> restoreDefaultsButton;
    Ref<Button> closeOptionsButton;

    Ref<TextField> nameInput;
    Ref<Button> nameSaveButton;
    /// The name panel was opened from the ranking, which comes back when it closes.
    bool reopenRankingAfterName = false;

    Ref<Button> rankingCloseButton;
    Ref<Image> rankingBackground;
    Ref<RankingUIManager> rankingUI;

    /// Starts the tutorial until it has been completed, and opens the mode selection afterwards.
    void OnPlay();
    /// These two toggle their panel.
    void OnOptions();
    void OnInstructions();
    void OnCheckUpdates();
    void OnShowProfile();
    void OnShowShop();
    void OnExit();
    void ShowComingSoon();

    void OnShowRanking();
    /// Ends when the ranking shows the outcome. Of several at once, the last to end decides what it shows.
    Task<> RefreshRankingAsync();
    void OnChangeNameRequested();
    /// For the name panel's close icon.
    void OnNamePanelClosed();

    /// Deactivates the development overlay, if the scene has one.
    static void HideDebugCanvas();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;

    static void TryEnsureEconomy();
    void NormalizeOptionsPanel();
    void OfferLanguageOnFirstRun() const;
    void EnsureStatsPanel();
    static Routine CullDebugCanvasRoutine();
    /// The canvas that the panels lie on, if there is one.
    Ref<SceneObject> MenuCanvas() const;
    void CloseStatsPanel(std::string_view reason) const;
    /// True when it opened. `topic` names the panel in analytics.
    bool TogglePanel(Ref<SceneObject> panel, std::string_view topic) const;
    void EnsureAlertModal();
    void ShowAlertKey(std::string_view key, std::string_view fallback);

    void OpenModeSelection();
    void StartGameWithMode(Game::GameMode mode);
    void OpenMissionsModal() const;

    /// Never fails.
    Task<> EnsureLeaderboardBootAsync();
    Task<> BootThenRefreshRankingAsync();
    void SetupRankingUI();
    Task<> LoadRankingAsync();
    void ShowRankingFailure(std::string_view reason) const;

    void SetUpNameEntry();
    void ShowNamePanel(bool show) const;
    Task<> SaveNameAsync();
    void OnNameSavedReopenRanking();
};

} // namespace Quillmere
