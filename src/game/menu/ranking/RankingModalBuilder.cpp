#include "game/menu/ranking/RankingModalBuilder.h"

#include "game/foundation/ui/Kit.h"
#include "game/menu/ranking/RankingLayout.h"

namespace Quillmere::UI::RankingModalBuilder {

namespace {

/// Covers the header, the list and the footer.
void CreateOverlay(ObjectArg panel, std::string_view name, LocalizedText message, float fontSize) {
    const auto overlay = Ui::Panel(panel, name, {0, 0, 0, 0.65f}).Anchors({0.08f, 0.08f}, {0.92f, 0.88f}).Hidden();
    Ui::Label(overlay, "Text", std::move(message)).Size(fontSize).Anchors({0.1f, 0.45f}, {0.9f, 0.85f});
}

} // namespace

Ref<SceneObject> Build(ObjectArg parent) {
    const auto panel = Ui::Page(parent, "RankingPanel");
    Ui::Heading(panel, "Title", {"UI", "ranking_title", "RANKING"});
    RankingLayout::EnsureScrollArea(panel);
    RankingLayout::EnsureHeader(panel);
    RankingLayout::EnsureFooter(panel);
    CreateOverlay(panel, "LoadingOverlay", {"UI", "ranking_loading", "Cargando..."}, 82);
    CreateOverlay(panel, "OfflineOverlay", {"UI", "ranking_no_internet", "Sin conexión a Internet"}, 76);
    Ui::CloseIcon(panel, "CloseRankingIcon");
    Ui::TextButton(panel, "ChangeNameButton", {"UI", "ranking_change_name", "CAMBIAR NOMBRE"})
        .Anchors({0.08f, 0.01f}, {0.92f, 0.08f});
    return &panel.Object();
}

} // namespace Quillmere::UI::RankingModalBuilder
