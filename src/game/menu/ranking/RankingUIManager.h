#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Quillmere {

class Button;
class Text;
class UiRect;
struct LeaderboardEntry;

struct RankingRow {
    /// 1 for the first row.
    int position = 0;
    /// Chosen by that player: untrusted.
    std::string name;
    std::int64_t score = 0;
    std::string playerId;
};

/// The view of the ranking panel: its rows and footer, or an overlay while it is loading or has failed to. When it is
/// first shown it adopts the panel's parts by their names, and builds those that are missing.
class RankingUIManager : public Component {
public:
    /// The parent of the rows.
    Ref<UiRect> content;
    Ref<Text> headerRank;
    Ref<Text> headerName;
    Ref<Text> headerScore;
    Ref<Text> posLabel;
    Ref<Text> posValue;
    Ref<Text> scoreLabel;
    Ref<Text> scoreValue;
    Ref<Button> changeNameButton;
    /// Replaces the plain row. Its texts are the children "RankText", "NameText" and "ScoreText".
    Template rowPrefab;
    bool autoBuildIfMissing = true;

    /// Replaces the button's earlier handlers.
    void SetChangeNameHandler(std::function<void()> action);

    /// Showing any of these three empties the list and the footer.
    void ShowLoading(bool show);
    void ShowOffline(bool show);
    void ShowError(std::string_view localizationKey, std::string_view fallback);

    /// Shows the rows, with the player's own highlighted.
    void Populate(const std::vector<RankingRow>& data, const std::optional<std::string>& localPlayerId);
    /// Shows the player's own position and score, or dashes.
    void UpdateBottom(const std::optional<LeaderboardEntry>& entry) const;
    void Clear();

    void Describe(Schema& schema) override;

private:
    enum class Overlay { None, Loading, Offline };

    void OnCreate() override;

    void TryAutoBuild();
    void CacheOverlays();
    void BindCaptions() const;
    void ShowOverlay(Overlay overlay);
    Routine AnimateLoading() const;

    std::vector<Ref<SceneObject>> _rows;
    Ref<SceneObject> _loadingOverlay;
    Ref<SceneObject> _offlineOverlay;
    Ref<Text> _loadingText;
    Ref<Text> _offlineText;
    RoutineHandle _loadingRoutine;
};

} // namespace Quillmere
