#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/tutorial/TutorialManager.h"
#include "support/MatchTest.h"

namespace Quillmere {

/// A newcomer who goes through the tutorial by taps alone, doing what the cards ask.
class Newcomer : public Match {
protected:
    using Manager = Tutorial::TutorialManager;

    /// Starts the game in its menu, and presses Play.
    void StartFromMenu();
    /// Each first closes what lies over the button.
    void PressPlay();
    void PressPause();
    /// Reads a card, decides on a sheet, opens a waiting vehicle's sheet, or waits a frame.
    void Move();
    /// These fail the test when the run gets stuck. A card is left on screen, unread.
    void PlayUntil(const std::function<bool()>& arrived);
    void PlayToCard(std::string_view name);
    void PlayToStep(Manager::Step step);
    void PlayToMenu();
    void Continue() { Tap("TutorialPopup/ContinueButton"); }
    /// Picks an entry of the pause menu, and confirms it.
    void ConfirmFromPauseMenu(std::string_view button);

    static bool ShowsCard(std::string_view name);
    bool HasRead(std::string_view name) const;
    static std::optional<Manager::Step> CurrentStep();
    static Ref<VehicleController> WaitingVehicle();
    static bool IsInMenu();
    static int Balance();

    bool reportsRedLight = true;
    /// Called before every move.
    std::function<void()> beforeMove;
    /// The title of every card that has been read.
    std::vector<std::string> cardsRead;
};

} // namespace Quillmere
