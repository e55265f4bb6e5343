/*
 * Builds one yes-or-no dialog and rewords it for each question. Ask sets the words and the yes
 * action before it shows the dialog, so it never appears with an earlier question. Pressing yes
 * only runs the given callback, which has to close the dialog itself, and the no button is left
 * for the owner to wire.
 */
#include "game/play/hud/overlays/ConfirmationOverlay.h"

namespace Quillmere {

ConfirmationOverlay::ConfirmationOverlay(ObjectArg canvas) : Overlay(canvas, "ConfirmationOverlay", 0.95f) {
    const auto panel = AddPanel("ConfirmationModalPanel").Anchors({0.15f, 0.35f}, {0.85f, 0.65f});
    // The card starts at 0.41, between the buttons, which end at 0.35, and the message, which
    // starts at 0.45.
    Ui::Card(panel, "Card").Anchors({0, 0.41f}, {1, 1}).Offsets({-16, 0}, {16, 16}).Untouchable();
    _title = AddLine(panel, "ConfirmationTitle", 0.67f, 0.97f, 88).Tint(Palette::kRed);
    _message = AddLine(panel, "ConfirmationMessage", 0.45f, 0.65f, 56);
    _yesButton = AddButton(panel, {"YesButton", "YesText", {"UI", "common_yes", "SÍ"}, 72, Palette::kRed})
                     .Anchors({0.1f, 0.15f}, {0.45f, 0.35f});
    noButton = AddButton(panel, {"NoButton", "NoText", {"UI", "common_no", "NO"}, 72, Palette::kSlate})
                   .Anchors({0.55f, 0.15f}, {0.9f, 0.35f});
    Word(Question::RestartMatch);
}

void ConfirmationOverlay::Ask(Question question, std::function<void()> onYes) const {
    Word(question);
    _yesButton->SetOnClick(std::move(onYes));
    Show();
}

void ConfirmationOverlay::Word(Question question) const {
    // There is no default case, so a new Question needs its own case here or the dialog keeps its
    // previous words.
    switch (question) {
        case Question::RestartMatch:
            _title->Bind({"UI", "confirm_restart_title", "¿REINICIAR PARTIDA?"});
            _message->Bind({"UI", "confirm_restart_body", "Se perderá todo el progreso actual"});
            break;
        case Question::RestartTutorial:
            _title->Bind({"UI", "confirm_restart_tutorial_title", "¿REINICIAR TUTORIAL?"});
            _message->Bind({"UI", "confirm_restart_tutorial_body", "Volverás al inicio del tutorial."});
            break;
        case Question::LeaveForMenu:
            _title->Bind({"UI", "confirm_mainmenu_title", "¿VOLVER AL\nMENÚ PRINCIPAL?"});
            _message->Bind({"UI", "confirm_mainmenu_body", "Se perderá el progreso\nde la partida actual"});
            break;
    }
}

} // namespace Quillmere
