/*
 * Ties the statistics service to a component that outlives scene changes, and gives other code a
 * way to record events through it.
 */
#include "game/progression/stats/StatsBootstrap.h"

#include "engine/core/Local.h"

namespace Quillmere::Stats {

IStatsService* StatsBootstrap::Instance() {
    return FindLocal<StatsService>();
}

IStatsService& StatsBootstrap::Ensure() {
    if (!Instance()) CreateObjectWith<StatsBootstrap>();
    return Local<StatsService>();
}

void StatsBootstrap::OnCreate() {
    // A further component removes itself here, before it could replace the service or record a
    // second session start.
    if (Instance()) {
        Object().Destroy();
        return;
    }
    Object().KeepAcrossScenes();
    LocalStore::Current()->Make<StatsService>(std::make_unique<StatsRepository>());
    // The service must be made first, since `Track` drops events while there is none.
    Track(GameEventNames::SessionStart);
}

void StatsBootstrap::OnQuit() {
    Track(GameEventNames::SessionEnd);
}

void Track(std::string_view eventName, Json::Members payload) {
    if (IStatsService* stats = StatsBootstrap::Instance())
        Guarded([&] { stats->Track(eventName, std::move(payload)); });
}

} // namespace Quillmere::Stats
