/*
 * Copies this component's authored style into the feedback popups and registers commands to
 * preview and check them. SetupGameFeedback finds or creates the popups, then
 * ApplyConfigurationToFeedbackUI overwrites their style; it runs at start when setupOnStart is
 * set, or by command. Previews don't create popups, but they apply the style again just before
 * showing, so edits made to this component since the last setup are seen.
 */
#include "game/play/hud/feedback/GameFeedbackSetup.h"

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/foundation/screen/UISetup.h"
#include "game/foundation/ui/feedback/GameFeedbackUI.h"
#include "game/play/hud/GameHUDManager.h"
#include "game/play/inspection/ReputationManager.h"

namespace Quillmere {

using Type = GameFeedbackUI::FeedbackType;

void GameFeedbackSetup::Describe(Schema& schema) {
    DescribeStyle(schema);
    schema.Field("mainTextSize", mainTextSize)
        .Field("detailTextSize", detailTextSize)
        .Field("setupOnStart", setupOnStart);

    // The parameter is a plain function pointer, so only lambdas without captures fit. The command
    // keeps its own copy, because it is run after this method has returned.
    const auto preview = [&](std::string_view name, void (*show)(GameFeedbackUI&)) {
        schema.Command(name, [this, show] { Preview(show); });
    };
    preview("PreviewSuccessFeedback", [](GameFeedbackUI& popups) {
        popups.ShowFeedback(Type::Success, "ÉXITO", "Vista previa de feedback exitoso", "+15 puntos");
    });
    preview("PreviewErrorFeedback", [](GameFeedbackUI& popups) {
        popups.ShowFeedback(Type::Error, "ERROR", "Vista previa de error", "-1 punto de reputación");
    });
    preview("PreviewWarningFeedback", [](GameFeedbackUI& popups) { popups.ShowLaneOvercrowdingWarning(0, 0); });
    preview("PreviewVehicleTimeout",
            [](GameFeedbackUI& popups) { popups.ShowVehicleTimeoutWarning("Brisa", "Urbana"); });
    schema.Command("SetupGameFeedback", [this] { SetupGameFeedback(); });
    schema.Command("QuickSetupRecommended", [this] { QuickSetupRecommended(); });
    schema.Command("CheckSystemStatus", [this] { CheckSystemStatus(); });
    schema.Command("QuickTestCompleteSystem", [this] { QuickTestCompleteSystem(); });
}

void GameFeedbackSetup::OnStart() {
    if (setupOnStart) SetupGameFeedback();
}

void GameFeedbackSetup::SetupGameFeedback() {
    Ref<GameFeedbackUI> popups = GameFeedbackUI::Instance();
    // Popups that already exist are kept. New ones go under the canvas that is found, or under a
    // fresh GameCanvas when there is none.
    if (!popups) {
        const Ref<Canvas> canvas = UISetup::FindCanvas();
        popups = GameFeedbackUI::CreateUnder(canvas ? canvas : Ui::ScreenCanvas("GameCanvas", 0));
    }
    if (!popups) return Log::Error("GameFeedbackUI no encontrado ni creado. Revisa el Canvas de juego.");

    ApplyConfigurationToFeedbackUI(*popups);
    // Missing sprites only log a warning, as the style has already been applied by now.
    Log::WarningIf(!HasBasicSprites(), "GameFeedbackSetup: falta el sprite de éxito, de error o de aviso");
    Log::WarningIf(!emergencyExpiredSprite, "GameFeedbackSetup: falta el sprite de emergencia expirada");
}

void GameFeedbackSetup::ApplyConfigurationToFeedbackUI(GameFeedbackUI& popups) const {
    // The adjustments go into a copy, so the authored values on this component stay as they are.
    FeedbackStyle style = *this;
    if (textTheme) {
        style.TakeBasicColors(popups);
    } else {
        // Without a theme of its own, this component passes back the one the popups have;
        // otherwise the assignment below would clear it.
        style.textTheme = popups.textTheme;
    }
    // The cast limits the assignment to the FeedbackStyle part, so the popups' other members are
    // untouched. Within that part every field is replaced, even by an empty sprite.
    static_cast<FeedbackStyle&>(popups) = style;

    const bool hasSprites = successSprite || errorSprite || warningSprite || jamSprite || emergencyExpiredSprite;
    if (hasSprites && popups.leftFeedbackIcon) popups.RefreshSprites();
}

void GameFeedbackSetup::Preview(const std::function<void(GameFeedbackUI&)>& show) const {
    const auto popups = GameFeedbackUI::Instance();
    if (!popups) return Log::Error("GameFeedbackUI no encontrado");
    ApplyConfigurationToFeedbackUI(*popups);
    show(*popups);
}

void GameFeedbackSetup::QuickSetupRecommended() {
    // Assigning an empty value resets just the timings to their defaults. The authored sprites and
    // the text theme are kept.
    static_cast<FeedbackTimings&>(*this) = {};
    successColor = {0.2f, 0.8f, 0.2f, 1};
    errorColor = {0.9f, 0.2f, 0.2f, 1};
    warningColor = {1, 0.8f, 0, 1};
    infoColor = {0.3f, 0.7f, 1, 1};
    mainTextSize = kMainTextSize;
    detailTextSize = kDetailTextSize;
    // This comes last because setup copies the values from this component into the popups.
    SetupGameFeedback();
}

void GameFeedbackSetup::CheckSystemStatus() const {
    // Takes both sprites and references, since it only tests whether the thing is set.
    const auto mark = [](const auto& thing) { return thing ? "sí" : "no"; };
    Log::Info("Sprites: éxito {}, error {}, aviso {}, info {}, atasco {}, emergencia {}", mark(successSprite),
              mark(errorSprite), mark(warningSprite), mark(infoSprite), mark(jamSprite), mark(emergencyExpiredSprite));
    const auto reputation = ReputationManager::Instance();
    Log::Info("GameFeedbackUI: {}, GameHUDManager: {}, ReputationManager: {}", mark(GameFeedbackUI::Instance()),
              mark(Find<GameHUDManager>()), mark(reputation));
    if (reputation) Log::Info("Reputación: {:.0f} %", reputation->GetReputationPercentage());
    Log::Info("Duración {} s (entrada {} s, salida {} s), subida {}, textos {}/{}", showDuration, fadeInTime,
              fadeOutTime, upwardMovement, mainTextSize, detailTextSize);
}

void GameFeedbackSetup::QuickTestCompleteSystem() const {
    if (!HasBasicSprites()) return Log::Error("GameFeedbackSetup: faltan sprites para la prueba");
    Preview([](GameFeedbackUI& popups) {
        // This check sits inside the callback because Preview is what finds the popups, and it
        // stops with an error if there are none.
        if (!popups.leftFeedbackIcon)
            return Log::Warning("GameFeedbackSetup: GameFeedbackUI no tiene leftFeedbackIcon");
        popups.ShowFeedback(Type::Success, "TEST EXITOSO", "Sistema funcionando correctamente");
    });
}

} // namespace Quillmere
