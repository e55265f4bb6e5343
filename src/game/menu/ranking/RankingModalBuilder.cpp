/*
 * Builds the ranking page: the parts shared with other panels come from `RankingLayout`, and the
 * notices, title and buttons are added here. The empty notice and both overlays start hidden, so
 * that the page opens on a bare list and whoever fills it shows the one that applies.
 */
#include "game/menu/ranking/RankingModalBuilder.h"

#include "game/foundation/ui/Kit.h"
#include "game/menu/ranking/RankingLayout.h"

namespace Quillmere::UI::RankingModalBuilder {

namespace {

/// Covers the header, the list and the footer.
void CreateOverlay(ObjectArg panel, std::string_view name, std::string_view icon, LocalizedText message,
                   float fontSize) {
    const auto overlay = Ui::Card(panel, name).Anchors({0.08f, 0.08f}, {0.92f, 0.88f}).Hidden();
    Ui::Label(overlay, "Text", std::move(message)).Size(fontSize).Anchors({0.1f, 0.45f}, {0.9f, 0.85f});
    Ui::Icon(overlay, "Icon", Sprite::Load(icon)).Pin({0.5f, 0.5f}, {}, {160, 160});
}

/// Stands in the list's card while there are no rows.
void CreateEmptyNotice(ObjectArg list) {
    const auto notice = Ui::Group(list, "EmptyNotice").Stretch().Hidden();
    // The notice lies over the list, so its icon and text let touches through to what is beneath.
    Ui::Icon(notice, "Icon", Sprite::Load("ui/score")).Pin({0.5f, 0.5f}, {0, 120}, {160, 160}).Untouchable();
    const auto text =
        Ui::Label(notice, "Text", {"UI", "ranking_empty", "Aún no hay puntuaciones.\n¡Estrena la tabla!"});
    text.Size(60).Tint(Palette::kMutedText).Anchors({0.05f, 0.35f}, {0.95f, 0.5f}).Untouchable();
}

} // namespace

Ref<SceneObject> Build(ObjectArg parent) {
    const auto panel = Ui::Page(parent, "RankingPanel");
    Ui::Heading(panel, "Title", {"UI", "ranking_title", "RANKING"});
    RankingLayout::EnsureScrollArea(panel);
    RankingLayout::EnsureHeader(panel);
    RankingLayout::EnsureFooter(panel);
    // The footer and the list are fetched by name, so this line and the next must follow the
    // `Ensure` calls that create them.
    Ui::CardBehind(panel.Object().FindChild("Footer"));
    CreateEmptyNotice(panel.Object().FindChild("Scroll"));
    CreateOverlay(panel, "LoadingOverlay", "ui/timer", {"UI", "ranking_loading", "Cargando..."}, 82);
    CreateOverlay(panel, "OfflineOverlay", "ui/warning", {"UI", "ranking_no_internet", "Sin conexión a Internet"}, 76);
    Ui::CloseIcon(panel, "CloseRankingIcon");
    // Lies below the footer, across the full width. The place that `EnsureChangeNameButton` gives
    // would cover the footer's right part; the shared name lets that function find this button
    // instead of adding another.
    Ui::TextButton(panel, "ChangeNameButton", {"UI", "ranking_change_name", "CAMBIAR NOMBRE"})
        .Anchors({0.08f, 0.01f}, {0.92f, 0.08f})
        .Offsets({0, 10}, {0, -12});
    return &panel.Object();
}

} // namespace Quillmere::UI::RankingModalBuilder
