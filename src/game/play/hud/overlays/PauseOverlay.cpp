/*
 * Builds the pause menu: a titled board with four buttons, which are public so that the owner can
 * wire them. Only the restart button's words change later, through LabelRestart.
 */
#include "game/play/hud/overlays/PauseOverlay.h"

namespace Quillmere {

namespace {

constexpr float kLabelSize = 88;

LocalizedText RestartLabel(bool inTutorial) {
    if (inTutorial) return {"UI", "pause_restart_tutorial", "REINICIAR TUTORIAL"};
    return {"UI", "pause_restart", "REINICIAR PARTIDA"};
}

} // namespace

PauseOverlay::PauseOverlay(ObjectArg canvas) : Overlay(canvas, "PauseOverlay", 0.9f) {
    const auto panel = AddPanel("ModalPanel").Anchors({0.2f, 0.25f}, {0.8f, 0.75f});
    menu = panel.With<UiRect>();
    const auto addChoice = [&](const std::string& name, const LocalizedText& label, Color color, float bottom) {
        // Buttons are 0.19 high and start 0.21 apart, which leaves gaps of 0.02. The top one runs
        // from 0.63 to 0.82, just below the title at 0.85.
        return AddButton(panel, {name + "Button", name + "Text", label, kLabelSize, color})
            .Anchors({0.1f, bottom}, {0.9f, bottom + 0.19f});
    };
    const auto title = AddLine(panel, "PauseTitle", 0.85f, 1, 128);
    title->Bind({"UI", "gameplay_paused_title", "JUEGO PAUSADO"});
    Ui::SignBehind(title, 104);
    continueButton = addChoice("Continue", {"UI", "pause_continue", "CONTINUAR"}, Palette::kGreen, 0.63f);
    restartButton = addChoice("Restart", RestartLabel(false), Palette::kRed, 0.42f);
    optionsButton = addChoice("Options", {"UI", "menu_options", "OPCIONES"}, Palette::kAmber, 0.21f);
    mainMenuButton = addChoice("MainMenu", {"UI", "pause_main_menu", "MENÚ PRINCIPAL"}, Palette::kBlue, 0);
}

void PauseOverlay::LabelRestart(bool inTutorial) const {
    // Only the button is kept as a member, so its text is looked up among its children.
    restartButton->Object().GetInChildren<Text>()->Bind(RestartLabel(inTutorial));
}

} // namespace Quillmere
