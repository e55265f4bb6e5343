/*
 * Adds up game minutes while a match is tracked and turns the whole hours into currency at game
 * over. Scene loads and match starts switch the counting on, AddGameMinutes feeds it, and
 * FlushAndGrantOnGameOver empties it and switches it off. The minutes are cleared before the
 * payment is tried, so hours that are disabled or not credited are not paid later.
 */
#include "game/progression/economy/HourlyRewardTracker.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/SceneNames.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/progression/economy/CurrencyManager.h"

namespace Quillmere::Economy {

namespace {

constexpr std::string_view kReason = "hourly_reward";
constexpr int kDefaultAmountPerHour = 10;
constexpr float kMinutesPerHour = 60;

} // namespace

void HourlyRewardTracker::OnEnable() {
    Scenes().onLoaded.Connect(*this, [this](const std::string& scene) { OnSceneLoaded(scene); });
    // Only resumes counting and leaves the minutes alone, unlike a scene load.
    Game::GameModeManager::Ensure()->OnMatchBegan.Connect(*this, [this] { _isTracking = true; });
}

void HourlyRewardTracker::OnDisable() {
    Scenes().onLoaded.Disconnect(*this);
    if (auto modes = Game::GameModeManager::Instance()) modes->OnMatchBegan.Disconnect(*this);
}

void HourlyRewardTracker::OnSceneLoaded(const std::string& scene) {
    _isTracking = scene != kMainMenuScene;
    // The main menu stops the count but keeps the minutes; the next other scene zeroes them.
    if (_isTracking) _accumulatedGameMinutes = 0;
}

void HourlyRewardTracker::AddGameMinutes(float minutes) {
    if (_isTracking && minutes > 0) _accumulatedGameMinutes += minutes;
}

int HourlyRewardTracker::FlushAndGrantOnGameOver() {
    // Rounds down: 150 minutes give 2 hours, and the reset below drops the other 30.
    const int hours = FloorToInt(_accumulatedGameMinutes / kMinutesPerHour);
    _accumulatedGameMinutes = 0;
    _isTracking = false;

    const int perHour = ConfigAccess::GetInt(Config::Keys::kHourlyAmount, kDefaultAmountPerHour);
    // Saturates, so that a large configured amount cannot wrap round to a negative one.
    const int granted = SaturatingMultiply(perHour, hours);
    if (granted <= 0 || !ConfigAccess::GetBool(Config::Keys::kHourlyEnabled, true)) return 0;

    const auto currency = CurrencyManager::Instance();
    const int credited = currency ? currency->Earn(granted, kReason, kReason) : 0;
    if (credited <= 0) return 0;
    Analytics::Track("hourly_reward_granted", {{"amount", credited}, {"hours", hours}});
    return credited;
}

} // namespace Quillmere::Economy
