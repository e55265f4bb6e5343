/*
 * Plays the tutorial through the screen, as a person would, so that tests can ask for a card, a
 * step or the menu. PlayUntil does the work: it tests for arrival, then lets Move take one action,
 * and repeats. Move picks that action from what is on screen and notes the titles it reads in
 * cardsRead. Cards are recognised by their translated titles, in the language selected at the
 * time.
 */
#include "game/tutorial/Newcomer.h"

#include <algorithm>

#include "engine/locale/Locale.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/SceneNames.h"
#include "game/progression/economy/CurrencyManager.h"

namespace Quillmere {

namespace {

// Each call of PlayUntil gets this much time anew.
constexpr double kPatienceSeconds = 400;

bool IsTitleOf(std::string_view title, std::string_view name) {
    const std::string entry = Locale().Get("Tutorial", fmt::format("{}_title", name), name);
    // The amount of a reward may be anything.
    const std::size_t amount = entry.find("{0}");
    if (amount == std::string::npos) return title == entry;
    // The length check leaves at least one character for the amount and keeps the two ends from
    // overlapping. With an entry "+{0} Brevins" the ends are "+" and " Brevins", and "+100
    // Brevins" passes with 12 > 9.
    return title.size() > entry.size() - 3 && title.starts_with(entry.substr(0, amount)) &&
           title.ends_with(entry.substr(amount + 3));
}

bool IsEnabled(std::string_view button) {
    return Driver::Locate(button).value().interactable.value();
}

} // namespace

void Newcomer::StartFromMenu() {
    Start(kMainMenuScene);
    if (IsShown("LanguageSelectorPanel")) Tap("EN_Button");
    PressPlay();
    // Play offers a choice of modes once the tutorial has been completed, and leads straight into
    // it before that.
    if (IsShown("ModeSelectModal")) Tap("TutorialButton");
}

void Newcomer::PressPlay() {
    Step();
    if (IsShown("NamePanel")) Tap("CloseNamePanelIcon");
    Tap("PlayButton");
}

void Newcomer::PressPause() {
    if (IsShown("PassButton")) Tap("CloseModalButton");
    Tap("PauseButton");
}

void Newcomer::Move() {
    if (beforeMove) beforeMove();
    if (IsShown("TutorialPopup")) {
        // The title is noted first, as Continue takes the card away.
        cardsRead.push_back(TextOf("TutorialPopup/Title"));
        Continue();
    } else if (IsShown("PassButton")) {
        // A disabled button settles the choice. Only when both are enabled does reportsRedLight
        // decide.
        const bool reports = IsEnabled("ReportButton") && (reportsRedLight || !IsEnabled("PassButton"));
        Tap(reports ? "ReportButton" : "PassButton");
    } else if (const auto vehicle = WaitingVehicle(); vehicle && CurrentStep() < Manager::STEP_TIMEOUT_WAIT) {
        // An empty CurrentStep() compares as less than any step, so a vehicle is tapped in that
        // case too.
        TapOn(vehicle);
    } else {
        Step();
    }
}

void Newcomer::PlayUntil(const std::function<bool()>& arrived) {
    const double deadline = Clock().RealSeconds() + kPatienceSeconds;
    while (!arrived()) {
        // Arrival is tested before this, so PlayToMenu ends in the menu without a throw, while a
        // search for anything else fails there at once.
        if (Clock().RealSeconds() > deadline || IsInMenu()) {
            throw std::runtime_error("stuck after the card \"" + (cardsRead.empty() ? "" : cardsRead.back()) + "\"");
        }
        Move();
    }
}

void Newcomer::PlayToCard(std::string_view name) {
    PlayUntil([&] { return ShowsCard(name); });
}

// The step is looked at only between moves, so one that begins and ends within a single move is
// missed.
void Newcomer::PlayToStep(Manager::Step step) {
    PlayUntil([&] { return CurrentStep() == step; });
}

void Newcomer::PlayToMenu() {
    PlayUntil(IsInMenu);
}

void Newcomer::ConfirmFromPauseMenu(std::string_view button) {
    PressPause();
    Tap(fmt::format("PauseOverlay/ModalPanel/{}", button));
    Tap("YesButton");
}

bool Newcomer::ShowsCard(std::string_view name) {
    return IsTitleOf(TextOf("TutorialPopup/Title"), name);
}

// cardsRead keeps the titles as shown, so this holds only while the language they were read in is
// still selected.
bool Newcomer::HasRead(std::string_view name) const {
    return std::ranges::any_of(cardsRead, [&](const std::string& title) { return IsTitleOf(title, name); });
}

std::optional<Newcomer::Manager::Step> Newcomer::CurrentStep() {
    return Manager::Instance() ? Manager::Instance()->CurrentStep() : std::nullopt;
}

Ref<VehicleController> Newcomer::WaitingVehicle() {
    return FindIf<VehicleController>([](const VehicleController& vehicle) { return vehicle.isInCheckpoint; });
}

bool Newcomer::IsInMenu() {
    return Scenes().CurrentName() == kMainMenuScene;
}

int Newcomer::Balance() {
    return Economy::CurrencyManager::Instance()->GetBalance();
}

} // namespace Quillmere
