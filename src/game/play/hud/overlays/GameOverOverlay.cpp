/*
 * Lays out the end-of-match screen once and refills its changing lines each time a result is
 * shown. ShowResult reads the loss statistics and the best scores from the match's managers, while
 * the rewards come in already paid, so showing them pays nothing. The title and subtitle are bound
 * once in the constructor, and the two buttons are left for the owner to wire.
 */
#include "game/play/hud/overlays/GameOverOverlay.h"

#include "engine/Engine.h"
#include "game/foundation/localization/UiText.h"
#include "game/play/MatchControl.h"
#include "game/play/inspection/ReputationManager.h"

namespace Quillmere {

namespace {

std::string CauseLine() {
    const auto reputation = ReputationManager::Instance();
    if (!reputation) return {};
    const auto losses = reputation->GetReputationLossStats();
    const auto line = [](std::string_view key) {
        return UiText("gameover_cause_prefix", "Causa:") + " " + UiText(key, "-");
    };
    // Only the first cause that applies is named, whatever the counts: 1 timeout and 5 incorrect
    // decisions still give the timeouts line. With no losses the line is empty.
    if (losses.timeouts > 0) return line("cause_timeouts");
    if (losses.laneOvercrowding > 0) return line("cause_lane_overcrowding");
    return losses.incorrectDecisions > 0 ? line("cause_incorrect_decisions") : "";
}

std::string CurrencyLine(std::string_view key, std::string_view fallback, int amount) {
    // A reward of 0 or less gives an empty line rather than a +0.
    return amount > 0 ? UiAmount(key, fallback, amount) : "";
}

} // namespace

GameOverOverlay::GameOverOverlay(ObjectArg canvas) : Overlay(canvas, "GameOverOverlay", 0.9f) {
    const auto panel = AddPanel("GameOverPanel").Anchors({0.1f, 0.1f}, {0.9f, 0.9f});
    Ui::Card(panel, "TitleCard").Anchors({0, 0.82f}, {1, 0.96f}).Untouchable();
    // The card runs from 0.31 to 0.64, the span of the five lines from the best score down to the
    // streak reward. Moving those lines means moving the card too.
    Ui::Card(panel, "ResultCard").Anchors({0, 0.31f}, {1, 0.64f}).Offsets({0, 4}, {}).Untouchable();
    AddLine(panel, "GameOverTitle", 0.82f, 0.96f, 128).Tint(Palette::kRed)->Bind({"UI", "gameover_title", "GAME OVER"});
    AddLine(panel, "GameOverSubtitle", 0.72f, 0.82f, 86)
        ->Bind({"UI", "gameover_reputation_zero", "Tu reputación ha llegado a 0"});
    _cause = AddLine(panel, "GameOverCause", 0.64f, 0.72f, 64);
    _bestScore = AddLine(panel, "GameOverBestScore", 0.56f, 0.64f, 72).Tint(Palette::kAmber);
    _score = AddLine(panel, "GameOverScore", 0.49f, 0.56f, 96).Tint(Palette::kAmber);
    _newRecord = AddLine(panel, "GameOverNewRecord", 0.43f, 0.49f, 80).Tint(Colors::kCyan);
    _currencyMatch = AddLine(panel, "GameOverCurrencyMatch", 0.37f, 0.43f, 72).Tint(Colors::kCyan);
    _currencyStreak = AddLine(panel, "GameOverCurrencyStreak", 0.31f, 0.37f, 72).Tint(Colors::kCyan);
    restartButton =
        AddButton(panel,
                  {"RestartButton", "RestartText", {"UI", "gameover_new_game", "NUEVA PARTIDA"}, 96, Palette::kGreen})
            .Anchors({0.1f, 0.18f}, {0.9f, 0.3f});
    mainMenuButton =
        AddButton(panel,
                  {"GameOverMainMenuButton", "Text", {"UI", "pause_main_menu", "MENÚ PRINCIPAL"}, 80, Palette::kBlue})
            .Anchors({0.1f, 0.04f}, {0.9f, 0.16f});
}

void GameOverOverlay::ShowResult(int finalScore, const MatchRewards& rewards) const {
    const auto match = MatchControl::Instance();
    const int best = MatchControl::PersonalBest();
    // The score has to beat the best from before this match, so a personal best that already
    // includes it can't hide the record. With 120 before, 150 is a record and 120 is not. Without
    // a match, the current best stands in.
    const bool isRecord = finalScore > (match ? match->BestScoreBeforeMatch() : best);

    _score->SetText(fmt::format("{} {}", UiText("gameover_final_score_label", "Puntuación Final:"), finalScore));
    _cause->SetText(CauseLine());
    _bestScore->SetText(fmt::format("{} {}", UiText("gameover_best_score_label", "Récord personal:"), best));
    // Empty text is set too, because the overlay is reused and would otherwise keep the line from
    // an earlier match.
    _newRecord->SetText(isRecord ? UiText("gameover_new_record", "¡Nuevo récord personal!") : "");
    _currencyMatch->SetText(CurrencyLine("gameover_currency_match", "+{amount} brevins por partida", rewards.hourly));
    _currencyStreak->SetText(
        CurrencyLine("gameover_currency_earned_streak", "+{amount} brevins por rachas", rewards.streak));
    Show();
}

} // namespace Quillmere
