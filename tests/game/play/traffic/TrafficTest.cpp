/*
 * Follows the lane lights and the jam countdown from start to end, comparing the state of the game
 * with the texts on screen and the logged events. A jam is built by holding one lane on green and
 * filling it with vehicles that won't leave by themselves; its countdown then ends in a penalty or
 * stops once lanes are free. Settings, language and seed must be in place before a match starts,
 * so tests that compare several of them quit and start again for each round. The seeded shifts
 * watch the banner frame by frame in ordinary play.
 */
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "game/play/traffic/CongestionManager.h"
#include "game/play/traffic/lights/TrafficLightLaneUI.h"
#include "support/LongRun.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

using enum TrafficLightManager::TLState;
using testing::ElementsAre;

// Leaves out the number in front, which changes as the countdown runs. It is the English wording,
// so tests in other languages look for their own text.
constexpr std::string_view kJamBannerText = "seconds until the penalty";
/// Anything shorter than this would flash past unread.
constexpr float kShortestBannerSeconds = 0.5f;

class Traffic : public Match {
protected:
    /// Jams the one lane on green with vehicles that wait long at the line.
    void JamRoad() {
        // The red lanes can't take vehicles in, so the left lane alone decides whether the road is
        // full.
        ForceLights({Green, Red, Red});
        for (int i = 0; i < 4; ++i) {
            // The pause lets the vehicle before it clear the spawn point.
            Step(1.5);
            const auto vehicle = Spawn(kLeft);
            // Equal bounds fix the wait at 100 s, well beyond the tests' countdowns of 10 s or so,
            // so no timeout opens the lane. They are set right after the spawn, before the vehicle
            // reaches the line.
            vehicle->minCheckpointWait = vehicle->maxCheckpointWait = 100;
        }
    }

    /// Times each showing of the jam countdown's banner, and notes a banner without a countdown under it.
    struct JamBannerWatch {
        std::vector<float> showings; // seconds each
        int framesWithoutCountdown = 0;
        // Negative while no banner is up, otherwise the time at which it appeared.
        float shownSince = -1;

        // Call it once per frame, since a banner that comes and goes between two looks is missed.
        // A showing is stored only when it ends, so one still up at the last look isn't judged.
        void Look() {
            const bool shown = ShowsText(kJamBannerText);
            if (shown && !CongestionManager::Instance()->IsCounting()) ++framesWithoutCountdown;
            if (shown && shownSince < 0) shownSince = Clock().Now();
            if (!shown && shownSince >= 0) showings.push_back(Clock().Now() - std::exchange(shownSince, -1));
        }
    };

    // ASSERT_TRUE returns from the function it stands in, so this must return void, and a failure
    // here doesn't stop the calling test.
    void FillRoad() {
        JamRoad();
        ASSERT_TRUE(StepUntil([] { return CongestionManager::Instance()->IsCounting(); }, 2));
    }
};

TEST_F(Traffic, LightsCycleOnTheirLampsUntilTheMatchEnds) {
    StartQuietMatch();
    const auto lamps = FindObject("Lane1")->Get<TrafficLightLaneUI>();
    // Amber comes twice because it stands both between green and red and between red and green.
    for (const auto& [lamp, state] : {std::pair{lamps->green, Green},
                                      {lamps->amber, Amber},
                                      {lamps->red, Red},
                                      {lamps->amber, Amber},
                                      {lamps->green, Green}}) {
        ASSERT_TRUE(StepUntil([&] { return TrafficLightManager::StateOf(kCentre) == state; }, 17));
        // Gives the lamps time to follow the state, which has only just changed.
        Step(0.3);
        EXPECT_TRUE(lamp->IsActiveInHierarchy());
        // The three flags add up to 1 only if exactly one lamp is lit.
        EXPECT_EQ(lamps->green->IsActive() + lamps->amber->IsActive() + lamps->red->IsActive(), 1);
    }
    // Losing the reputation ends the match, and the lamps must go with it.
    LoseReputation();
    EXPECT_FALSE(lamps->Object().IsActive());
}

TEST_F(Traffic, AForcedLightHoldsAndShowsUntilTutorialModeEnds) {
    // With the lights switched off, a lane reads green and shows no lamps. Forcing one state
    // directly has no effect at first; ForceLights does take hold, and ending the tutorial mode
    // brings back the plain green.
    Configure({{"traffic_lights.enabled", 0}});
    StartQuietMatch();
    Step(1);
    TrafficLightManager::Instance()->ForceTrafficLightState(kCentre, Red);
    EXPECT_EQ(TrafficLightManager::StateOf(kCentre), Green);
    EXPECT_FALSE(Find<TrafficLightLaneUI>());

    ForceLights({Green, Red, Green});
    // Longer than the phases of the normal cycle, so a light that was still cycling would have
    // left red.
    Step(40);
    EXPECT_TRUE(FindObject("Lane1")->Get<TrafficLightLaneUI>()->red->IsActiveInHierarchy());
    TrafficLightManager::Instance()->SetTutorialModeEnabled(false);
    EXPECT_EQ(TrafficLightManager::StateOf(kCentre), Green);
}

TEST_F(Traffic, AJamCostsAPointUnlessThePlayerClearsIt) {
    StartQuietMatch();
    FillRoad();
    // Seeing 9.0 soon after the start shows a countdown of about 10 s, which the next step runs to
    // its end for the loss of one point.
    EXPECT_TRUE(StepUntil([] { return ShowsText("9.0 seconds until the penalty"); }, 1.5));
    Step(10);
    EXPECT_EQ(Reputation(), 19);

    ASSERT_TRUE(StepUntil([] { return CongestionManager::Instance()->IsCounting(); }, 3));
    // The waiting vehicle is looked up anew each time, because once the first is let through
    // another one moves up to the line.
    for (int i = 0; i < 2; ++i) {
        const auto isWaiting = [](const VehicleController& vehicle) { return vehicle.isInCheckpoint; };
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(FindIf<VehicleController>(isWaiting)); }));
        Decide(FindIf<VehicleController>(isWaiting), Verdict::Pass);
    }
    // Twelve seconds outlast the countdown, so one that hadn't stopped would have cost a second
    // point.
    Step(12);
    EXPECT_EQ(Reputation(), 19);
    EXPECT_EQ(Events("congestion_counter_stop").back()["reason"], Json("lanes_free"));
}

TEST_F(Traffic, OnlyACountdownThatOutlastsItsFirstCheckShowsItsBanner) {
    StartQuietMatch();
    ForceLights({Red, Red, Red});
    for (const int lane : {kLeft, kCentre, kRight}) {
        const auto vehicle = Spawn(lane);
        Step(0.2);
        // Both speeds are set to 0, since a vehicle with only its current speed at 0 could speed
        // up again.
        vehicle->maxSpeed = vehicle->currentSpeed = 0; // it keeps its spawn point taken
    }
    SpawnInCentreEvery(100);
    int framesShown = 0;
    // The comma steps the game first and then looks, so each frame is counted after it has run.
    for (int frame = 0; frame < 300; ++frame) framesShown += (Step(), ShowsText(kJamBannerText));
    EXPECT_EQ(framesShown, 0);
    // Countdowns did start, and more than three times, so the missing banner isn't due to a
    // missing jam.
    ASSERT_GT(Events("congestion_counter_start").size(), 3U);
    EXPECT_EQ(Events("congestion_counter_stop").back()["reason"], Json("lanes_free"));

    // Now the countdown isn't cancelled at its first check. The counter was still 0, so 120 at the
    // end means that the banner stayed up in every frame of this stretch.
    ForceLights({Green, Red, Red});
    ASSERT_TRUE(StepUntil([] { return ShowsText(kJamBannerText); }, 2));
    for (int frame = 0; frame < 120; ++frame) framesShown += (Step(), ShowsText(kJamBannerText));
    EXPECT_EQ(framesShown, 120);
}

TEST_F(Traffic, AJamCountdownLeavesOtherTopMessagesTheirTime) {
    StartQuietMatch();
    FillRoad();
    ASSERT_TRUE(StepUntil([] { return ShowsText(kJamBannerText); }, 1));
    const auto isWaiting = [](const VehicleController& vehicle) { return vehicle.isInCheckpoint; };
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(FindIf<VehicleController>(isWaiting)); }));
    // Cuts the wait from 100 s to 0.1 s, so the timeout message arrives while the jam countdown
    // holds the banner.
    FindIf<VehicleController>(isWaiting)->ForceRestartCheckpointTimer(0.1f);
    ASSERT_TRUE(StepUntil([] { return ShowsText("LEFT UNCHECKED"); }, 1));
    Step(2);
    EXPECT_TRUE(ShowsText("LEFT UNCHECKED"));
}

TEST_F(Traffic, TheJamCountdownSpeaksTheGamesLanguage) {
    // The stored language is set before each match starts, and quitting afterwards lets the next
    // round begin afresh.
    for (const auto [language, title, detail] : {std::tuple{"en-US", "Traffic jam!", "seconds until the penalty"},
                                                 {"es-ES", "¡Atasco!", "segundos para la penalización"}}) {
        Preset("language", language);
        StartQuietMatch();
        FillRoad();
        EXPECT_TRUE(StepUntil([&] { return ShowsText(detail); }, 1)) << language;
        EXPECT_EQ(TextOf("TopMainText"), title);
        Quit();
    }
}

TEST_F(Traffic, AJamPenaltyBannerNamesThePointsThatTheJamTook) {
    for (const auto [language, title] :
         {std::pair{"en-US", "Traffic jam penalty"}, {"es-ES", "Penalización por atasco"}}) {
        SCOPED_TRACE(language);
        // Nobody plays this seed, and its road jams at about 85 s, while the vehicles that left unchecked have left
        // 4 points.
        options.runtime.seed = 303;
        // A penalty of 3 differs both from the usual single point and from the 4 points already
        // lost, so the banner can't show the right number by accident.
        options.online.remoteConfig = Json::Parse(R"({"congestion.penalty": 3, "congestion.counter_seconds": 3})");
        Preset("language", language);
        StartMatch();
        int before = 0;
        ASSERT_TRUE(
            StepUntil([&] { return !Events("congestion_penalty").empty() || (before = Reputation(), false); }, 100));
        Step(0.3);
        EXPECT_EQ(before - Reputation(), 3);
        EXPECT_EQ(TextOf("TopMainText"), title);
        EXPECT_EQ(TextOf("TopRepLossValue"), "-3");
        EXPECT_EQ(TextOf("TopRepLossLabel"), "Rep.");
        Quit();
    }
}

TEST_F(Traffic, OutsideTheTutorialTheConfigurationCanSpareAJam) {
    for (const Json::Members& settings : {Json::Members{{"congestion.enabled", 0}}, {{"congestion.penalty", 0}}}) {
        // Clears the settings of the round before, which would otherwise be able to decide this
        // one too.
        options.online.remoteConfig.reset();
        Configure(settings);
        StartQuietMatch();
        // FillRoad won't do here, because it demands a running countdown and a disabled jam has
        // none.
        JamRoad();
        Step(15);
        EXPECT_EQ(Reputation(), 20) << settings.front().first;
        Quit();
    }
}

TEST_F(Traffic, OutsideTheTutorialACountdownLastsAsLongAsConfigured) {
    // One value lies well below the usual 10 s and one well above, so neither a fixed length nor a
    // narrow limit would pass.
    for (const int seconds : {2, 600}) {
        options.online.remoteConfig.reset();
        Configure({{"congestion.counter_seconds", seconds}});
        StartQuietMatch();
        FillRoad();
        EXPECT_EQ(Events("congestion_counter_start").back()["duration_s"], Json(seconds));
        Quit();
    }
}

TEST_F(Traffic, AJamCountdownDoesNotFollowThePlayerIntoTheMenu) {
    StartQuietMatch();
    FillRoad();
    Scenes().Load("MainMenu");
    // Longer than the countdown had left, so one that lived on in the menu would have logged its
    // penalty by now.
    Step(15);
    EXPECT_THAT(Events("congestion_penalty"), ElementsAre());
}

/// Real traffic under the shipped lights, played by taps alone.
class TrafficShift : public Traffic, public testing::WithParamInterface<int> {};

TEST_P(TrafficShift, AJamBannerStaysLongEnoughToReadAndOnlyWhileItsCountdownRuns) {
    if (GetParam() > ShortOrLong(8, 50)) GTEST_SKIP() << "part of the long run";
    JamBannerWatch watch;
    PlayShift(GetParam(), 4 * 60, [&] { watch.Look(); });
    EXPECT_EQ(watch.framesWithoutCountdown, 0);
    // A shift without a jam leaves the list empty and passes.
    for (const float seconds : watch.showings) EXPECT_GE(seconds, kShortestBannerSeconds);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrafficShift, testing::Range(1, 51));

} // namespace
} // namespace Quillmere
