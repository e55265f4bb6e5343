/*
 * Drives the ranking page: finds or builds its widgets, captions them, then shows either rows or
 * an overlay. OnCreate builds first, because the overlay lookup and the captions work on what is
 * then in the scene tree. After that a caller asks for loading, an error or rows, and all three go
 * through ShowOverlay, which also starts and stops the animated loading text. Showing an overlay
 * empties the list and the footer, so the footer has to be filled again with UpdateBottom after a
 * load.
 */
#include "game/menu/ranking/RankingUIManager.h"

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/foundation/localization/LocalizationUIHelper.h"
#include "game/foundation/localization/UiText.h"
#include "game/foundation/ui/Palette.h"
#include "game/foundation/ui/PartAt.h"
#include "game/menu/ranking/RankingLayout.h"
#include "online/OnlineServices.h"

namespace Quillmere {

using LocalizationUIHelper::LocalizeText;
namespace RankingLayout = UI::RankingLayout;

namespace {

constexpr std::string_view kEmptyNotice = "Scroll/EmptyNotice";
constexpr std::size_t kMostDots = 3;
constexpr float kDotSeconds = 0.5f;

/// A name on one line, without the "#1234" that tells namesakes apart.
std::string DisplayName(std::string_view name) {
    // Cuts at the last '#', so a name may itself contain that sign: "A#b#1234" becomes "A#b".
    // Space left before the tag is cut too, while leading space stays: " Ana #12" gives " Ana". If
    // nothing but blanks precedes the tag, the result is empty.
    if (const std::size_t tag = name.rfind('#'); tag != std::string_view::npos) {
        name = name.substr(0, tag);
        const std::string_view core = Trim(name);
        name = core.empty() ? core : name.substr(0, name.find(core) + core.size());
    }
    return ReplaceAll(name, "\n", " ");
}

void FillRow(SceneObject& row, const RankingRow& data, bool highlighted) {
    if (const auto rank = PartAt<Text>(row, "RankText")) rank->SetText(std::to_string(data.position));
    // The name is the one text of the row whose length players decide, so it is held to one line
    // and cut with an ellipsis.
    if (const auto name = PartAt<Text>(row, "NameText"))
        Ui::Edit(name).NoWrap().Ellipsis()->SetText(DisplayName(data.name));
    if (const auto score = PartAt<Text>(row, "ScoreText")) score->SetText(std::to_string(data.score));
    if (highlighted) row.GetOrAdd<Image>()->color = Palette::kOwnRow;
}

// Takes the dots off the translated word, so that AnimateLoading can add its own count:
// "Cargando..." becomes "Cargando".
std::string TrimDots(std::string text) {
    while (text.ends_with('.')) text.pop_back();
    return text;
}

} // namespace

void RankingUIManager::OnCreate() {
    if (autoBuildIfMissing) TryAutoBuild();
    CacheOverlays();
    BindCaptions();
}

void RankingUIManager::TryAutoBuild() {
    // One missing reference is enough to run the whole setup below. The change-name button is not
    // part of this test, so a panel that lacks just that button is left as it is.
    if (content && headerRank && headerName && headerScore && posLabel && posValue && scoreLabel && scoreValue) return;

    const auto header = RankingLayout::EnsureHeader(Object());
    headerRank = header.rank;
    headerName = header.name;
    headerScore = header.score;
    content = RankingLayout::EnsureScrollArea(Object(), content);
    const auto footer = RankingLayout::EnsureFooter(Object());
    posLabel = footer.positionLabel;
    posValue = footer.positionValue;
    scoreLabel = footer.scoreLabel;
    scoreValue = footer.scoreValue;
    if (!changeNameButton) changeNameButton = RankingLayout::EnsureChangeNameButton(Object());
    UpdateBottom(std::nullopt);
}

void RankingUIManager::CacheOverlays() {
    _loadingOverlay = Object().FindChild("LoadingOverlay");
    _offlineOverlay = Object().FindChild("OfflineOverlay");
    _loadingText = PartAt<Text>(Object(), "LoadingOverlay/Text");
    _offlineText = PartAt<Text>(Object(), "OfflineOverlay/Text");
}

void RankingUIManager::BindCaptions() const {
    LocalizeText(headerRank, {"UI", "ranking_header_pos", "Pos."});
    LocalizeText(headerName, {"UI", "ranking_header_name", "Nombre"});
    LocalizeText(headerScore, {"UI", "ranking_header_points", "Puntos"});
    LocalizeText(posLabel, {"UI", "ranking_footer_mypos", "Tu posición:"});
    LocalizeText(scoreLabel, {"UI", "ranking_footer_maxscore", "Tu puntuación máxima:"});
}

// Looks the button up by name if the field is still empty. Without a button the action is dropped.
void RankingUIManager::SetChangeNameHandler(std::function<void()> action) {
    if (!changeNameButton) changeNameButton = PartAt<Button>(Object(), "ChangeNameButton");
    if (changeNameButton) changeNameButton->SetOnClick(std::move(action));
}

void RankingUIManager::ShowLoading(bool show) {
    ShowOverlay(show ? Overlay::Loading : Overlay::None);
}

void RankingUIManager::ShowOffline(bool show) {
    if (show) return ShowError("ranking_no_internet", "Sin conexión a Internet");
    ShowOverlay(Overlay::None);
}

void RankingUIManager::ShowError(std::string_view localizationKey, std::string_view fallback) {
    // The overlay comes first and its text second. Other failures than a lost connection share the
    // offline overlay, and only the text tells them apart.
    ShowOverlay(Overlay::Offline);
    LocalizeText(_offlineText, {"UI", localizationKey, fallback});
}

void RankingUIManager::ShowOverlay(Overlay overlay) {
    if (_loadingOverlay) _loadingOverlay->SetActive(overlay == Overlay::Loading);
    if (_offlineOverlay) _offlineOverlay->SetActive(overlay == Overlay::Offline);
    // Stopped on each change of overlay, so two loading animations never write to the same text.
    _loadingRoutine.Stop();
    // Returning before Clear is what lets Populate end with Overlay::None and keep the rows it has
    // just added.
    if (overlay == Overlay::None) return;

    Clear();
    UpdateBottom(std::nullopt);
    if (overlay == Overlay::Loading) _loadingRoutine = Run(AnimateLoading());
}

Routine RankingUIManager::AnimateLoading() const {
    const std::string word = TrimDots(UiText("ranking_loading", "Cargando..."));
    // The count runs 0, 1, 2, 3 and back to 0, since (3 + 1) % 4 is 0. The loop ends by itself
    // once the text is gone.
    for (std::size_t dots = 0; _loadingText; dots = (dots + 1) % (kMostDots + 1)) {
        _loadingText->SetText(word + std::string(dots, '.'));
        co_await RealSeconds(kDotSeconds);
    }
}

void RankingUIManager::Populate(const std::vector<RankingRow>& data, const std::optional<std::string>& localPlayerId) {
    if (!content) return;
    Clear();
    for (const RankingRow& entry : data) {
        _rows.push_back(rowPrefab ? rowPrefab.Spawn({}, content) : RankingLayout::CreateRow(content));
        // An empty localPlayerId equals no string, so without a known player no row is
        // highlighted, not even one whose playerId is blank.
        FillRow(*_rows.back(), entry, entry.playerId == localPlayerId);
    }
    // Has to follow Clear, which hides the notice.
    if (const auto notice = Object().FindChild(kEmptyNotice)) notice->SetActive(data.empty());
    ShowOverlay(Overlay::None);
}

void RankingUIManager::UpdateBottom(const std::optional<LeaderboardEntry>& entry) const {
    if (!posValue || !scoreValue) return;
    // The entry's rank counts from 0 and the player sees it from 1, so rank 0 shows as "1". The
    // addition saturates instead of overflowing at the largest rank.
    posValue->SetText(entry ? std::to_string(SaturatingAdd(entry->rank, 1)) : "-");
    scoreValue->SetText(entry ? std::to_string(entry->score) : "-");
}

void RankingUIManager::Clear() {
    for (const auto& row : _rows) {
        // A row may already have gone with its parent, hence the test.
        if (row) row->Destroy();
    }
    _rows.clear();
    if (const auto notice = Object().FindChild(kEmptyNotice)) notice->Hide();
}

void RankingUIManager::Describe(Schema& schema) {
    schema.Field("content", content).Field("rowPrefab", rowPrefab).Field("autoBuildIfMissing", autoBuildIfMissing);
    schema.Field("headerRank", headerRank).Field("headerName", headerName).Field("headerScore", headerScore);
    schema.Field("posLabel", posLabel).Field("posValue", posValue);
    schema.Field("scoreLabel", scoreLabel).Field("scoreValue", scoreValue).Field("changeNameButton", changeNameButton);
}

} // namespace Quillmere
