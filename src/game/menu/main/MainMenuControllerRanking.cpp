// Opening the ranking, and loading it from the leaderboard.

#include "engine/Engine.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/leaderboard/LeaderboardManager.h"
#include "game/foundation/services/ServiceFailure.h"
#include "game/foundation/ui/Kit.h"
#include "game/menu/main/MainMenuController.h"
#include "game/menu/ranking/RankingLayout.h"
#include "game/menu/ranking/RankingUIManager.h"

namespace Quillmere {

namespace {

constexpr int kTopCount = 50;

void TrackRefresh(Json::Members payload) {
    Analytics::Track(Analytics::AnalyticsEvents::Leaderboard::Refresh, std::move(payload));
}

/// Rows are numbered as they came, whatever rank their entries claim.
std::vector<RankingRow> RowsOf(const std::vector<LeaderboardEntry>& top) {
    // The size is read before the row is added, so the first row is number 1. A player without a
    // name is shown by id.
    std::vector<RankingRow> rows;
    for (const LeaderboardEntry& entry : top) {
        const std::string& name = entry.playerName.empty() ? entry.playerId : entry.playerName;
        rows.push_back({Count(rows) + 1, name, entry.score, entry.playerId});
    }
    return rows;
}

} // namespace

// The name is sent only once the board is initialized. Neither outcome is handed back, so
// BootThenRefreshRankingAsync goes on to the refresh either way.
Task<> MainMenuController::EnsureLeaderboardBootAsync() {
    const auto board = LeaderboardManager::Ensure();
    if (co_await FailureOf(board->EnsureInitializedAsync())) co_return;
    co_await FailureOf(board->TryUpdatePlayerNameAsync(LeaderboardManager::GetLocalPlayerName()));
}

void MainMenuController::OnShowRanking() {
    CloseStatsPanel("open_ranking");
    if (!rankingPanel) return;
    Ui::OpenInFront(rankingPanel);
    // This sets rankingUI, which the next line uses. Loading is shown at once because the refresh,
    // which shows it too, waits for the boot.
    SetupRankingUI();
    rankingUI->ShowLoading(true);
    Analytics::TrackNavigation("open_modal", "ranking");
    BootThenRefreshRankingAsync();
}

Task<> MainMenuController::BootThenRefreshRankingAsync() {
    co_await EnsureLeaderboardBootAsync();
    co_await RefreshRankingAsync();
}

void MainMenuController::SetupRankingUI() {
    // Reopening the panel takes the component that is already there, and the close icon is
    // searched for only until it has been found.
    rankingUI = rankingPanel->GetOrAdd<RankingUIManager>();
    rankingUI->SetChangeNameHandler([menu = Ref(this)] { menu->OnChangeNameRequested(); });
    if (!rankingCloseButton) rankingCloseButton = UI::RankingLayout::FindCloseIcon(rankingPanel);
    if (rankingCloseButton) rankingCloseButton->SetOnClick([panel = rankingPanel] { Ui::Close(panel, "ranking"); });
    UI::RankingLayout::PlaceParts(rankingPanel, rankingCloseButton);
}

Task<> MainMenuController::RefreshRankingAsync() {
    // A refresh may come before the panel was ever set up, so the component is looked up but not
    // added. Without it, or without a leaderboard, nothing is shown or tracked.
    if (!rankingUI && rankingPanel) rankingUI = rankingPanel->Get<RankingUIManager>();
    if (!rankingUI || !LeaderboardManager::Instance()) co_return;

    rankingUI->ShowLoading(true);
    TrackRefresh({{"phase", "start"}});
    // LoadRankingAsync reports "no_data" by itself and then ends normally, so that case is not
    // shown a second time here.
    if (co_await FailureOf(LoadRankingAsync())) ShowRankingFailure("exception");
}

Task<> MainMenuController::LoadRankingAsync() {
    const auto board = LeaderboardManager::Instance();
    // Taken before the reads, so that the difference counts only their failures. With 2 before and
    // 3 after, an empty result is a failure; with 2 and 2 the board really is empty and is shown
    // so.
    const int earlierFailures = board->FailureCount();
    const std::vector<LeaderboardEntry> top = co_await board->GetTopAsync(kTopCount);
    const std::optional<LeaderboardEntry> mine = co_await board->GetMyEntryAsync();

    // A failed read looks just like an empty board, and the last error may be left from an earlier refresh.
    if (top.empty() && !mine && board->FailureCount() != earlierFailures) co_return ShowRankingFailure("no_data");

    rankingUI->Populate(RowsOf(top), mine ? std::optional(mine->playerId) : std::nullopt);
    rankingUI->UpdateBottom(mine);
    // The player's rank is reported one higher than it is stored, so 0 goes out as 1, and the
    // saturating addition keeps the largest value from overflowing.
    TrackRefresh({{"phase", "success"},
                  {"count", Count(top)},
                  {"has_my_entry", mine.has_value()},
                  {"my_rank", mine ? Json(SaturatingAdd(mine->rank, 1)) : Json()}});
}

// Both callers run after RefreshRankingAsync has checked for the ranking UI and the leaderboard,
// which are used here without a test. A missing configuration gets its own message and replaces
// the caller's reason; other failures show the offline view.
void MainMenuController::ShowRankingFailure(std::string_view reason) const {
    using Reason = LeaderboardManager::LeaderboardErrorReason;
    if (LeaderboardManager::Instance()->LastErrorReason() == Reason::ConfigNotFound) {
        rankingUI->ShowError("ranking_leaderboard_not_found", "No se puede cargar la tabla de puntuaciones");
        reason = "config_not_found";
    } else {
        rankingUI->ShowOffline(true);
    }
    TrackRefresh({{"phase", "fail"}, {"reason", reason}});
}

} // namespace Quillmere
