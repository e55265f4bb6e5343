/*
 * Adds points to a running score and passes the news to statistics, missions and, through Award,
 * the HUD.
 */
#include "game/play/inspection/ScoreManager.h"

#include "engine/Engine.h"
#include "game/play/MatchHud.h"
#include "game/progression/missions/MissionsService.h"
#include "game/progression/stats/StatsBootstrap.h"

namespace Quillmere {

void ScoreManager::Award(int points) {
    const auto keeper = Instance();
    if (!keeper) return;
    keeper->AddPoints(points);
    keeper->ShowOnHud();
}

void ScoreManager::AddPoints(int points) {
    // Stops at the integer limit instead of wrapping round. Statistics receive the new total,
    // missions the points as passed in.
    score = SaturatingAdd(score, points);
    Stats::Track(Stats::GameEventNames::ScoreUpdated, {{"score", score}});
    Missions::MissionsService::NotifyPointsGained(points);
}

void ScoreManager::ShowOnHud() const {
    if (const auto hud = Find<MatchHud>()) hud->SetScore(score);
}

} // namespace Quillmere
