// Showing a card, and holding the match while it is read.

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/ui/TutorialPopupBuilder.h"
#include "game/play/MatchState.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/match/GameManager.h"
#include "game/play/vehicles/TimeoutPopup.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/tutorial/SpawnerAPI.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmere::Tutorial {

namespace {

namespace Popup = UI::TutorialPopupBuilder;

constexpr std::string_view kTable = "Tutorial";

void PauseMatch() {
    if (const auto match = GameManager::Instance()) match->PauseGame();
}

} // namespace

Routine TutorialManager::ShowPopup(Card card, std::function<void()> onSkip, std::vector<std::string> values,
                                   std::optional<int> count) {
    // A script that waits in real time goes on under the pause menu, and its card must not cover that menu.
    co_await Until([] { return !MatchState::IsHudPaused(); });
    BuildPopup(card, std::move(onSkip), values, count);
    PauseMatch();
    co_await Until([this] { return !_currentPopup; });
    ClosePopup();
}

std::shared_ptr<Popup::Refs> TutorialManager::BuildPopup(const Card& card, std::function<void()> onSkip,
                                                         const std::vector<std::string>& values,
                                                         std::optional<int> count) {
    ClosePopup();
    // An open sheet would show through the card, and its buttons could be pressed past it.
    if (const auto sheet = Find<ModalManager>(); sheet && sheet->IsModalOpen()) sheet->CloseModal();

    const ObjectArg parent = _canvas ? ObjectArg(_canvas) : ObjectArg(this);
    const auto keyOf = [&](std::string_view part) {
        const std::string key = fmt::format("{}_{}", card.name, part);
        return count ? Locale().KeyForCount(kTable, key, *count) : key;
    };
    const LocalizedText title(kTable, keyOf("title"), card.title);
    const LocalizedText body(kTable, keyOf("body"), card.body);
    const auto popup = onSkip
                           ? Popup::BuildWithSecondary(parent, title, body, {"UI", "skip_tutorial", "Saltar tutorial"})
                           : Popup::Build(parent, title, body);
    popup->onSecondary = std::move(onSkip);
    if (!values.empty()) {
        popup->title->Bind([title, values] { return FillPlaceholders(Locale().Get(title), values); });
        popup->body->Bind([body, values] { return FillPlaceholders(Locale().Get(body), values); });
    }
    _currentPopup = popup->panel;
    PutBehindSheet(popup->panel);
    return popup;
}

/// A card that leaves the match running lets the player open a sheet past its edge, and the sheet must then cover it.
void TutorialManager::PutBehindSheet(Ref<SceneObject> card) {
    const auto sheet = Find<ModalManager>();
    const Ref<SceneObject> panel = sheet ? sheet->modalPanel : nullptr;
    if (panel && card && panel->Parent() == card->Parent()) card->SetSiblingIndex(panel->SiblingIndex());
}

void TutorialManager::ClosePopup() {
    if (_currentPopup) _currentPopup->Destroy();
    const bool staysPaused = _run.blockSelection && _run.step >= STEP_TIMEOUT_DONE;
    if (const auto match = GameManager::Instance(); match && _run.running && !staysPaused) match->ResumeGame();
}

void TutorialManager::OnLateUpdate() {
    // This late, because more waits can run out in the frame that brings the card.
    if (_currentPopup) TimeoutPopup::DismissAll();
}

void TutorialManager::PauseAllVehiclesAndTimers() {
    PauseMatch();
    SpawnerAPI::StopSpawning();
    _run.blockSelection = true;
}

bool TutorialManager::ShouldShowPreSheetPopup(Ref<VehicleController> vehicle) {
    if (!_run.preSheetDue.Contains(vehicle)) return false;
    _run.pendingPreSheetVehicle = vehicle;
    return true;
}

void TutorialManager::ShowPreSheetPopup(const std::function<void()>& onContinue) {
    const auto vehicle = std::exchange(_run.pendingPreSheetVehicle, nullptr);
    if (!_run.preSheetDue.Remove(vehicle)) return onContinue();
    Run(ExplainThenOpenSheet(vehicle == _run.firstVehicle ? SheetExplanation() : HintFor(*vehicle), onContinue));
}

Routine TutorialManager::ExplainThenOpenSheet(Card card, std::function<void()> openSheet) {
    co_await ShowPopup(card);
    openSheet();
}

} // namespace Quillmere::Tutorial
