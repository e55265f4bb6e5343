#include "game/play/hud/overlays/PauseOverlay.h"

namespace Quillmere {

namespace {

constexpr float kLabelSize = 88;
constexpr Color kOptionsColor{0.5f, 0.5f, 0.2f, 1};

LocalizedText RestartLabel(bool inTutorial) {
    if (inTutorial) return {"UI", "pause_restart_tutorial", "REINICIAR TUTORIAL"};
    return {"UI", "pause_restart", "REINICIAR PARTIDA"};
}

} // namespace

PauseOverlay::PauseOverlay(ObjectArg canvas) : Overlay(canvas, "PauseOverlay", 0.9f) {
    const auto panel = AddPanel("ModalPanel", 0.95f).Anchors({0.2f, 0.25f}, {0.8f, 0.75f});
    menu = panel.With<UiRect>();
    const auto addChoice = [&](const std::string& name, const LocalizedText& label, Color color, float bottom) {
        return AddButton(panel, {name + "Button", name + "Text", label, kLabelSize, color})
            .Anchors({0.1f, bottom}, {0.9f, bottom + 0.19f});
    };
    AddLine(panel, "PauseTitle", 0.85f, 1, 128)->Bind({"UI", "gameplay_paused_title", "JUEGO PAUSADO"});
    continueButton = addChoice("Continue", {"UI", "pause_continue", "CONTINUAR"}, kGo, 0.63f);
    restartButton = addChoice("Restart", RestartLabel(false), kDanger, 0.42f);
    optionsButton = addChoice("Options", {"UI", "menu_options", "OPCIONES"}, kOptionsColor, 0.21f);
    mainMenuButton = addChoice("MainMenu", {"UI", "pause_main_menu", "MENÚ PRINCIPAL"}, kLeave, 0);
}

void PauseOverlay::LabelRestart(bool inTutorial) const {
    restartButton->Object().GetInChildren<Text>()->Bind(RestartLabel(inTutorial));
}

} // namespace Quillmere
