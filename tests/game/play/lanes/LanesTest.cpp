/*
 * Samples the random lane choice a thousand times, with one vehicle already under way on the left
 * and another just spawned on the right.
 */
#include "game/play/lanes/LaneManager.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

using Lanes = Match;

TEST_F(Lanes, TheLaneChoiceFavoursEmptyLanesAndSkipsBlockedOnes) {
    StartQuietMatch();
    Spawn(kLeft);
    Step(1.5);
    Spawn(kRight);
    Step(0.1);
    const auto road = Find<LaneManager>();
    road->explorationRate = 0;
    std::array<int, 3> chosen{};
    for (int i = 0; i < 1000; ++i) ++chosen[road->GetAvailableLane()->laneIndex];
    // The right lane is blocked, so the empty centre receives the remaining 690 or so; the
    // tolerance accepts 260 to 360 here.
    EXPECT_NEAR(chosen[kLeft], 310, 50);
    EXPECT_EQ(chosen[kRight], 0);
}

} // namespace
} // namespace Quillmere
