// Asking for the player's name, and saving it.

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/TextField.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/leaderboard/LeaderboardManager.h"
#include "game/foundation/ui/Kit.h"
#include "game/menu/main/MainMenuController.h"
#include "online/store/PlayerName.h"

namespace Quillmere {

// Settles whether the name panel shows: open for a player whose stored name is blank, closed for
// others. The button and the field's submit share one handler, so both ways of saving follow the
// same checks. Call it once, or each save would run twice.
void MainMenuController::SetUpNameEntry() {
    const bool isNameless = IsBlank(LeaderboardManager::GetLocalPlayerName());
    ShowNamePanel(isNameless);
    if (isNameless) Analytics::TrackNavigation("open_modal", "name_change", {{"reason", "first_time"}});

    const auto save = [this] { SaveNameAsync(); };
    if (nameSaveButton) nameSaveButton->onClick.Connect(*this, save);
    if (nameInput) nameInput->onSubmit.Connect(*this, save);
}

void MainMenuController::ShowNamePanel(bool show) const {
    if (!namePanel) return;
    namePanel->SetActive(show);
    // Refilled at each showing, so an edit that was abandoned earlier does not come back.
    if (show && nameInput) nameInput->SetText(LeaderboardManager::GetLocalPlayerName());
}

void MainMenuController::OnChangeNameRequested() {
    if (rankingPanel) rankingPanel->SendToBack();
    CloseStatsPanel("open_name_change");
    // Remembers the way back. Saving or closing the name panel clears it.
    reopenRankingAfterName = true;
    ShowNamePanel(true);
    Ui::OpenInFront(namePanel);
    Analytics::TrackNavigation("open_modal", "name_change", {{"reason", "manual_request"}});
}

Task<> MainMenuController::SaveNameAsync() {
    const std::string name = nameInput ? nameInput->GetText() : "";
    // The rule of the ranking's back end, so that a name kept here is one that the ranking can show.
    if (const auto objection = ObjectionToPlayerName(name)) {
        // Leaves the name panel open and the way back intact, so the player can correct the name
        // and try again.
        ShowAlertKey("name_error_invalid", "Nombre inválido");
        Analytics::Track("name_change_invalid", {{"reason", *objection}, {"len", Utf16Length(name)}});
        co_return;
    }

    LeaderboardManager::SetLocalPlayerName(name);
    const auto board = LeaderboardManager::Instance();
    // Without a leaderboard nothing is awaited and the update counts as not sent.
    const bool remoteUpdated = board && co_await board->TryUpdatePlayerNameAsync(name);
    Analytics::Track("name_change_saved", {{"name_len", Utf16Length(name)}, {"remote_updated", remoteUpdated}});
    ShowNamePanel(false);
    // Reads and clears the flag in one step, so the ranking returns once. This comes before the
    // alert, which would otherwise end up behind the ranking.
    if (std::exchange(reopenRankingAfterName, false)) OnNameSavedReopenRanking();
    // Kept here all the same, and pushed again at the next boot of the ranking.
    if (!remoteUpdated)
        ShowAlertKey("name_error_not_sent", "No se pudo conectar con el ranking. Tu nombre se enviará más tarde.");
}

void MainMenuController::OnNameSavedReopenRanking() {
    if (!rankingPanel) return;
    Ui::OpenInFront(rankingPanel);
    SetupRankingUI();
    RefreshRankingAsync();
}

void MainMenuController::OnNamePanelClosed() {
    // Nothing was saved on this path, so the ranking comes back without being loaded again.
    if (std::exchange(reopenRankingAfterName, false)) Ui::OpenInFront(rankingPanel);
}

} // namespace Quillmere
