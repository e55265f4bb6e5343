/*
 * Gathers a snapshot of the running game into one JSON object by asking whichever managers exist
 * at the moment. General facts come first and are there in every scene; match and traffic details
 * are added to the same object only when their sources are present. It reads the game without
 * advancing it.
 */
#include "drive/GameState.h"

#include "drive/TrafficState.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/play/MatchState.h"
#include "game/play/accidents/AccidentController.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/inspection/ScoreManager.h"
#include "game/play/lanes/LaneManager.h"
#include "game/progression/economy/CurrencyManager.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmere {

namespace {

Json DescribeAccidents() {
    Json sites = Json::Array();
    ForEach<Accidents::AccidentController>([&](const Accidents::AccidentController& site) {
        // Resolved sites may still exist as objects, but they are left out of the list.
        if (site.IsResolved()) return;
        sites.Append(Json::Object(
            {{"id", site.SiteId()}, {"vehicles", site.VehicleCount()}, {"needsTow", site.NeedsManualHandling()}}));
    });
    return sites;
}

void DescribeMatch(Json& state) {
    // The clock decides whether there is a match to describe. Without one, none of the keys below
    // are set, so a reader must expect them to be missing.
    const auto clock = MatchState::ClockMinutes();
    if (!clock) return;
    const auto modes = Game::GameModeManager::Instance();
    const auto score = ScoreManager::Instance();
    const auto reputation = ReputationManager::Instance();
    // A missing manager gives a null mode or reputation, whereas a missing score is reported as 0.
    state.Set("mode", modes ? Json(NameOf(modes->CurrentMode())) : Json());
    state.Set("paused", MatchState::IsPaused());
    state.Set("over", MatchState::IsOver());
    state.Set("clock", *clock);
    state.Set("score", score ? score->score : 0);
    state.Set("reputation", reputation ? Json(reputation->currentReputation) : Json());
    state.Set("accidents", DescribeAccidents());
    const auto tutorial = Tutorial::TutorialManager::Instance();
    state.Set("tutorialStep", tutorial ? std::optional<int>(tutorial->CurrentStep()) : std::nullopt);
}

} // namespace

Json DescribeGameState() {
    Json state = Json::Object({{"scene", Scenes().CurrentName()},
                               {"timeScale", Clock().TimeScale()},
                               {"objects", AllObjects(Search::IncludeInactive).size()},
                               {"volume", Audio().volume},
                               {"vibrations", Device().VibrationCount()}});
    const auto currency = Economy::CurrencyManager::Instance();
    // A balance of 0 can also mean that there is no currency manager.
    state.Set("balance", currency ? currency->GetBalance() : 0);

    DescribeMatch(state);

    if (Find<LaneManager>()) DescribeTraffic(state);
    return state;
}

} // namespace Quillmere
