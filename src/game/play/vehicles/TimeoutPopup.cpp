/*
 * Builds the timeout popup on the scene's canvas and puts this component on its panel as a tag.
 * `DismissAll` finds the open popups by that tag and destroys them. Each tag connects `DismissAll`
 * to the beginning and end of a match as it is created.
 */
#include "game/play/vehicles/TimeoutPopup.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/screen/UISetup.h"
#include "game/foundation/ui/ModalPopupBuilder.h"
#include "game/play/MatchState.h"

namespace Quillmere {

void TimeoutPopup::Open() {
    if (MatchState::IsOver()) return;
    const auto canvas = UISetup::FindCanvas();
    if (!canvas) return Log::Warning("[VC] No se encontró Canvas principal para mostrar popup de timeout");

    const auto popup =
        UI::ModalPopupBuilder::Build(canvas, "checkpoint_timer_expired_title",
                                     "¡Tiempo agotado!\n\nEl vehículo esperó demasiado tiempo en el checkpoint.");
    popup.closeButton->SetOnClick([panel = popup.panel] { panel->Destroy(); });
    popup.panel->Add<TimeoutPopup>();
    // Taking over the card's own index places the popup before it among its siblings, so that the
    // card stays on top.
    if (const auto card = canvas->Object().FindChild("TutorialPopup"))
        popup.panel->SetSiblingIndex(card->SiblingIndex());
    popup.panel->Show();
}

void TimeoutPopup::DismissAll() {
    ForEach<TimeoutPopup>([](TimeoutPopup& popup) { popup.Object().Destroy(); });
}

void TimeoutPopup::OnCreate() {
    const auto modes = Game::GameModeManager::Instance();
    if (!modes) return;
    modes->OnMatchBegan.Connect(*this, DismissAll);
    modes->OnMatchEnded.Connect(*this, DismissAll);
}

} // namespace Quillmere
