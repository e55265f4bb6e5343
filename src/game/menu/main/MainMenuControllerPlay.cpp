// The way from the play button into a match, or to the missions.

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/ui/Kit.h"
#include "game/menu/main/MainMenuController.h"
#include "game/menu/missions/MissionsModalBuilder.h"
#include "game/menu/missions/MissionsPanelBuilder.h"
#include "game/menu/modes/ModeSelectModalBuilder.h"
#include "game/progression/missions/MissionsService.h"

namespace Quillmere {

using namespace UI::Menu;
using Game::GameMode;
using Game::GameModeManager;

// The mode page opens only when a mode manager exists and the tutorial is done; otherwise play
// leads straight to the tutorial. With no manager at all, StartGameWithMode refuses as well, and
// the player gets its alert.
void MainMenuController::OnPlay() {
    if (GameModeManager::Instance() && GameModeManager::IsTutorialCompleted()) {
        OpenModeSelection();
    } else {
        StartGameWithMode(GameMode::Tutorial);
    }
}

void MainMenuController::OpenModeSelection() {
    const auto canvas = MenuCanvas();
    if (!canvas) return;
    // Closing the page only hides it, so an earlier one is looked up by name before another is
    // built on the same canvas.
    const auto existing = ModeSelectModalBuilder::FromExisting(canvas->FindChild("ModeSelectModal"));
    const auto modal = existing ? *existing : ModeSelectModalBuilder::Build(canvas);

    ModeSelectModalBuilder::UnlockModes(modal);
    // Wiring anew at each opening does not pile handlers up, because each button's earlier ones
    // are cleared first.
    ModeSelectModalBuilder::WireDefaultHandlers(
        modal, {.startMode = [menu = Ref(this)](GameMode mode) { menu->StartGameWithMode(mode); },
                .openMissions = [menu = Ref(this)] { menu->OpenMissionsModal(); },
                .comingSoon = [menu = Ref(this)](std::string_view) { menu->ShowComingSoon(); }});
    Ui::OpenInFront(modal.panel);
}

void MainMenuController::StartGameWithMode(GameMode mode) {
    const auto modes = GameModeManager::Instance();
    // The mode is selected before the scene loads, so a refused mode leaves the player in the menu
    // with an alert.
    if (!modes || !modes->SelectMode(mode)) {
        Analytics::TrackNavigation("play_attempt", "main_menu",
                                   {{"mode", PublicName(mode)}, {"result", "blocked_tutorial"}});
        return ShowAlertKey("mode_locked_until_tutorial", "Completa el tutorial para desbloquear otros modos");
    }
    Analytics::TrackNavigation("play", "main_menu", {{"mode", PublicName(mode)}});
    if (!gameSceneName.empty()) Scenes().Load(gameSceneName);
}

void MainMenuController::OpenMissionsModal() const {
    // The service has to exist before the list is built or rebuilt, or the list would only say
    // that there are no missions.
    Missions::MissionsService::Ensure();
    const auto canvas = MenuCanvas();
    if (!canvas) return;
    Ref<SceneObject> modal = canvas->FindChild("MissionsModal");
    if (!modal) modal = MissionsModalBuilder::Build(canvas).panel;
    Ui::OpenInFront(modal);
    // A page found again still shows the moment at which its list was last built, so it is filled
    // afresh.
    UI::MissionsPanelBuilder::Rebuild(modal->FindChild("ContentRoot/MissionsPanel"));
}

} // namespace Quillmere
