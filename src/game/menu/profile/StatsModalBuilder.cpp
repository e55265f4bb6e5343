/*
 * Creates the statistics panel, either alone or inside a dialog with a title, a close icon and a
 * reset button. `BuildPanel` stacks eight figure rows over a list of recent matches and stores the
 * text of each figure, the list and a row template in a `StatsPanelController`. Those references
 * are the link between layout and data: the controller writes the values later, while this code
 * only sets labels and starting texts.
 */
#include "game/menu/profile/StatsModalBuilder.h"

#include "game/foundation/analytics/Analytics.h"
#include "game/menu/common/ListKit.h"
#include "game/menu/profile/StatsPanelController.h"

namespace Quillmere::UI::StatsModalBuilder {

using Stats::StatsPanelController;

namespace {

/// Takes a fixed share of its row's width, whatever it says, so that the rows line up in columns.
Ui::Element<Text> ColumnCell(ObjectArg row, std::string_view name, float fontSize, Align align, float share) {
    // With a preferred width of 0, the text's length has no say and the width is split by share
    // alone. In a figure row with 900 units left after padding and spacing, 0.6 and 0.4 give 540
    // to the label and 360 to the value.
    return Ui::Cell(row, name, fontSize, align).NoWrap().Sizes({.preferredWidth = 0, .flexibleWidth = share});
}

/// Gives the text for the figure.
Ref<Text> CreateRow(ObjectArg panel, std::string_view name, std::string_view key, std::string_view fallback) {
    const auto row = Ui::Card(panel, name).Row({.spacing = 6, .padding = {24, 24, 6, 4}, .expandHeight = true});
    ColumnCell(row, "Label", 48, Align::Left, 0.6f)->Bind({"UI", key, fallback});
    const auto value = ColumnCell(row, "Value", 42, Align::Right, 0.4f);
    // The zero stands until the controller's first refresh writes the real figure.
    value.Tint(Palette::kAmber)->SetText("0");
    return value;
}

void CreateFigures(ObjectArg panel, StatsPanelController& view) {
    view.matchesText = CreateRow(panel, "Row_Matches", "stats_matches", "Partidas");
    view.bestScoreText = CreateRow(panel, "Row_BestScore", "stats_best_score", "Mejor puntuación");
    view.playtimeText = CreateRow(panel, "Row_Playtime", "stats_playtime", "Tiempo jugado");
    view.challengesText = CreateRow(panel, "Row_Challenges", "stats_challenges", "Desafíos completados");
    view.correctReportsText = CreateRow(panel, "Row_CorrectReports", "stats_correct_reports", "Denuncias correctas");
    view.coinsEarnedText = CreateRow(panel, "Row_CoinsEarned", "stats_coins_earned", "Monedas ganadas");
    view.coinsSpentText = CreateRow(panel, "Row_CoinsSpent", "stats_coins_spent", "Monedas gastadas");
    view.totalScoreText = CreateRow(panel, "Row_TotalScore", "stats_total_score", "Puntuación total");
}

// `StatsPanelController` copies this row for each match and finds the cells by name, so "Date",
// "Score" and "Duration" must match the names it looks up. The row itself stays hidden and blank.
// The shares 0.45, 0.25 and 0.3 add up to 1.
Ref<SceneObject> CreateItemTemplate(ObjectArg content) {
    const auto row = Ui::ListRow(content, "ItemTemplate", 72).Hidden();
    row.Row({.spacing = 8, .padding = {16, 16, 6, 6}, .expandHeight = true});
    ColumnCell(row, "Date", 40, Align::Left, 0.45f);
    ColumnCell(row, "Score", 40, Align::Centre, 0.25f);
    ColumnCell(row, "Duration", 40, Align::Right, 0.3f);
    return &row.Object();
}

void CreateLastScores(ObjectArg panel, StatsPanelController& view) {
    const auto box = Ui::Group(panel, "Row_LastScores").Sizes({.minHeight = 320, .flexibleHeight = 1});
    box.Column({.spacing = 4, .padding = {0, 0, 4, 8}, .expandWidth = true, .expandHeight = true});
    Ui::Cell(box, "Label", 48, Align::Left)->Bind({"UI", "stats_last_scores", "Últimas 10 puntuaciones"});
    view.lastScoresScroll = Ui::ScrollList(box, "LastScoresScroll", 0).Sizes({.minHeight = 280, .flexibleHeight = 1});
    view.lastScoresContent = view.lastScoresScroll->content;
    // Only the padding is replaced; the other layout settings stay as `ScrollList` made them.
    view.lastScoresContent->Get<LayoutGroup>()->settings.padding = {8, 8, 8, 8};
    view.lastScoreItemTemplate = CreateItemTemplate(view.lastScoresContent);
}

} // namespace

Ref<SceneObject> BuildPanel(ObjectArg parent) {
    const auto panel = Ui::Group(parent, "StatsPanel").Stretch();
    panel.Column({.spacing = 4, .padding = {0, 0, 12, 12}, .expandWidth = true, .expandHeight = true});
    panel.Object().Add<StatsPanelController>([&](StatsPanelController& view) {
        CreateFigures(panel, view);
        CreateLastScores(panel, view);
    });
    return &panel.Object();
}

Ref<SceneObject> Build(ObjectArg parent) {
    const auto modal = Ui::Dialog(parent, "StatsModal").Anchors({0.06f, 0.04f}, {0.94f, 0.94f});
    Ui::Heading(modal, "Title", {"UI", "stats_title", "ESTADÍSTICAS"}, 100);
    // `BuildPanel` stretches the panel over its whole parent, so here it is drawn in to between
    // 0.12 and 0.88 of the height, clear of the reset button, which ends at 0.1.
    const auto view = Ui::Edit(BuildPanel(modal)->Get<StatsPanelController>()).Anchors({0.08f, 0.12f}, {0.92f, 0.88f});
    Ui::CloseIcon(modal, "CloseStatsIcon", "stats");
    Ui::TextButton(modal, "ResetStatsButton", {"UI", "stats_reset_button", "REINICIAR ESTADÍSTICAS"},
                   {.face = Palette::kRed})
        .Anchors({0.08f, 0.02f}, {0.92f, 0.1f})
        .OnClick([view] {
            // The click comes long after this function has returned, so the view is checked again
            // before use.
            if (view) view->OnClickResetStats();
            Analytics::Track("stats_reset");
        });
    return &modal.Object();
}

} // namespace Quillmere::UI::StatsModalBuilder
