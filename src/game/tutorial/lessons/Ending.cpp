// The defeat that ends every run played through, the reward for the first one, and the way back to the menu.

#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/ui/feedback/GameFeedbackUI.h"
#include "game/progression/economy/CurrencyManager.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmere::Tutorial {

namespace {

using Game::GameModeManager;

constexpr Card kDefeat{"tutorial_defeat", "Fin del tutorial", "Has visto cómo se pierde reputación y qué evitar."};
/// "{0}" is the brevins credited, which the cap may cut.
constexpr Card kReward{"first_time_reward", "+{0} Brevins", "¡Recompensa por completar tu primer tutorial!"};
constexpr Card kClosure{"final_closure", "¡Listo!", "Ya puedes jugar otros modos."};

constexpr int kRewardBrevins = 100;

/// Both are saved in one frame, so quitting on the reward card can neither lose the brevins nor earn them again. Gives
/// the brevins credited.
int PayRewardAndMarkCompleted() {
    const auto currency = Economy::CurrencyManager::Instance();
    const int credited = currency ? currency->Earn(kRewardBrevins, "tutorial_reward", "tutorial") : 0;
    GameModeManager::MarkTutorialCompleted();
    return credited;
}

} // namespace

void TutorialManager::NotifyReputationZero() {
    if (!_run.running || std::exchange(_run.defeated, true)) return;
    StopRoutines();
    Run(ShowDefeat());
}

Routine TutorialManager::ShowDefeat() {
    PauseAllVehiclesAndTimers();
    if (const auto feedback = GameFeedbackUI::Instance()) feedback->HideAllFeedback();
    co_await ShowPopup(kDefeat);
    if (!GameModeManager::IsTutorialCompleted()) {
        // A player who already holds as many brevins as allowed is not told of a reward.
        if (const int credited = PayRewardAndMarkCompleted(); credited > 0)
            co_await ShowPopup(kReward, {}, {std::to_string(credited)}, credited);
    }
    co_await FinalizeTutorialAndReturnToMenu();
}

Routine TutorialManager::FinalizeTutorialAndReturnToMenu() {
    GameModeManager::MarkTutorialCompleted();
    PauseAllVehiclesAndTimers();
    BuildPopup(kClosure);
    co_await Until([this] { return !_currentPopup; });
    EndRunAndLoadMenu();
}

} // namespace Quillmere::Tutorial
