/*
 * Keeps the one registered match controller in a slot that Instance reads, and takes the best
 * score from the statistics service, or 0 while there is none.
 */
#include "game/play/MatchControl.h"

#include "engine/core/Local.h"
#include "game/progression/stats/StatsBootstrap.h"

namespace Quillmere {

namespace {

struct Slot {
    Ref<MatchControl> instance;
};

} // namespace

Ref<MatchControl> MatchControl::Instance() {
    return Local<Slot>().instance;
}

int MatchControl::PersonalBest() {
    Stats::IStatsService* stats = Stats::StatsBootstrap::Instance();
    return stats ? stats->GetSnapshot().bestScore : 0;
}

void MatchControl::BecomeMatchControl() {
    Local<Slot>().instance = this;
}

} // namespace Quillmere
