/*
 * Checks which phase of the day a minute belongs to, and how the colour grading follows the clock,
 * gradually or at once.
 */
#include "engine/render/ColorGrading.h"
#include "game/play/DayNightManager.h"
#include "support/MatchTest.h"

namespace Quillmere {

namespace {

using DayAndNight = Match;
using Phase = DayNightManager::DayPreset;

} // namespace

TEST_F(DayAndNight, PhasesBeginOnTheirMinuteAndMayRunOverMidnight) {
    DayNightManager day;
    // Pairs sit on both sides of each boundary, and 1500 lies past the 1440 minutes of a day.
    for (const auto [minute, phase] : {std::pair{359, Phase::Night},
                                       {360, Phase::Dawn},
                                       {479, Phase::Dawn},
                                       {480, Phase::Day},
                                       {1139, Phase::Day},
                                       {1140, Phase::Dusk},
                                       {1259, Phase::Dusk},
                                       {1260, Phase::Night},
                                       {1500, Phase::Night}}) {
        EXPECT_EQ(day.EvaluatePhase(minute), phase) << minute;
    }
    // Night now begins at 01:00, so half past midnight still belongs to dusk.
    day.nightStart = 60;
    EXPECT_EQ(day.EvaluatePhase(30), Phase::Dusk);
}

TEST_F(DayAndNight, TheTintBlendsOnRealTimeOrAtOnceWithoutABlendTime) {
    StartQuietMatch();
    const auto day = Find<DayNightManager>();
    const auto grading = Find<ColorGrading>();
    SetClock(22);
    Tap("PauseButton");
    // The game is paused, yet half the blend time brings half the night exposure, so the blend is
    // linear and on real time.
    Step(day->transitionSeconds / 2);
    EXPECT_NEAR(grading->exposure, day->nightExposure / 2, 0.05f);
    Step(day->transitionSeconds);
    EXPECT_FLOAT_EQ(grading->exposure, day->nightExposure);

    // Zero must mean an immediate change, not a division by zero.
    day->transitionSeconds = 0;
    SetClock(19, 30);
    Step();
    EXPECT_FLOAT_EQ(grading->exposure, day->duskExposure);
}

} // namespace Quillmere
