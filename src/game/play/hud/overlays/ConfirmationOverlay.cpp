#include "game/play/hud/overlays/ConfirmationOverlay.h"

namespace Quillmere {

ConfirmationOverlay::ConfirmationOverlay(ObjectArg canvas) : Overlay(canvas, "ConfirmationOverlay", 0.95f) {
    const auto panel = AddPanel("ConfirmationModalPanel", 0.98f).Anchors({0.15f, 0.35f}, {0.85f, 0.65f});
    _title = AddLine(panel, "ConfirmationTitle", 0.67f, 0.97f, 88).Tint(Colors::kRed);
    _message = AddLine(panel, "ConfirmationMessage", 0.45f, 0.65f, 56);
    _yesButton = AddButton(panel, {"YesButton", "YesText", {"UI", "common_yes", "SÍ"}, 72, kDanger})
                     .Anchors({0.1f, 0.15f}, {0.45f, 0.35f});
    noButton = AddButton(panel, {"NoButton", "NoText", {"UI", "common_no", "NO"}, 72, {0.3f, 0.3f, 0.3f, 1}})
                   .Anchors({0.55f, 0.15f}, {0.9f, 0.35f});
    Word(Question::RestartMatch);
}

void ConfirmationOverlay::Ask(Question question, std::function<void()> onYes) const {
    Word(question);
    _yesButton->SetOnClick(std::move(onYes));
    Show();
}

void ConfirmationOverlay::Word(Question question) const {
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
