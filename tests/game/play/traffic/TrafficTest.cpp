#include <map>
#include <set>

#include <gmock/gmock.h>

#include "drive/ScriptedPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/traffic/CongestionManager.h"
#include "game/play/traffic/lights/TrafficLightLaneUI.h"
#include "game/play/vehicles/VehicleLightsController.h"
#include "game/play/vehicles/VehiclePrefabCatalog.h"
#include "support/LongRun.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

using enum TrafficLightManager::TLState;
using testing::ElementsAre;

constexpr std::string_view kJamBannerText = "seconds until the penalty";
/// Anything shorter than this would flash past unread.
constexpr float kShortestBannerSeconds = 0.5f;

class Traffic : public Match {
protected:
    static VehicleSpawner& Spawner() { return *Find<VehicleSpawner>(); }
    static Json PerLane(Json left, Json centre, Json right) {
        return Json::Object({{"left", left}, {"center", centre}, {"right", right}});
    }

    static void ForceLights(std::array<TrafficLightManager::TLState, 3> states) {
        TrafficLightManager::Instance()->SetTutorialModeEnabled(true);
        for (int lane = 0; lane < 3; ++lane)
            TrafficLightManager::Instance()->ForceTrafficLightState(lane, states[lane]);
    }

    /// Traffic in the centre lane alone.
    static void SpawnInCentreEvery(int milliseconds, bool emergencies = false) {
        Spawner().SetSpecialsOverride(emergencies, "test");
        Spawner().SetPerLaneSpawnDelaysMs(PerLane(0, milliseconds, 0), PerLane(0, milliseconds, 0));
        Spawner().StartSpawning();
    }

    /// Makes every template draw this infraction, or none.
    static void RigRolls(std::optional<TipoDenuncia> infraction) {
        const Json offence = Json::Object(
            {{"probabilidadDenunciable", infraction ? 1 : 0},
             {"denunciasConfigurables",
              Json::Array(
                  {Json::Object({{"tipo", NameOf(infraction.value_or(TipoDenuncia::Humos))}, {"probabilidad", 1}})})}});
        const Json taxi =
            Json::Object({{"base", "Vehicles/Taxi"}, {"components", Json::Object({{"Denunciable", offence}})}});
        Find<VehiclePrefabCatalog>()->vehiclePrefabs = {Template::FromJson("Rigged", taxi)};
    }

    /// Jams the one lane on green with vehicles that wait long at the line.
    void JamRoad() {
        ForceLights({Green, Red, Red});
        for (int i = 0; i < 4; ++i) {
            Step(1.5);
            const auto vehicle = Spawn(kLeft);
            vehicle->minCheckpointWait = vehicle->maxCheckpointWait = 100;
        }
    }

    /// Notes the light of each vehicle charged with running the red as its front passes that light.
    struct RedRunnerWatch {
        std::map<int, TrafficLightManager::TLState> lightAsItPassed; // by vehicle

        void Look() {
            ForEach<VehicleController>([&](VehicleController& vehicle) {
                const auto offence = vehicle.Get<Denunciable>();
                const bool charged =
                    offence->esDenunciable && offence->denunciaAsignada == TipoDenuncia::SaltarseSemaforo;
                if (!charged || lightAsItPassed.contains(vehicle.Id())) return;
                const auto lamps = FindObject(fmt::format("Lane{}", vehicle.currentLane), Search::IncludeInactive);
                if (vehicle.Get<BoxCollider>()->Bounds().min.y <= lamps->Position().y)
                    lightAsItPassed[vehicle.Id()] = TrafficLightManager::StateOf(vehicle.currentLane);
            });
        }
        void ExpectAllOnRed() const {
            for (const auto& [vehicle, light] : lightAsItPassed)
                EXPECT_EQ(light, Red) << "vehicle " << vehicle << " passed on " << NameOf(light);
        }
    };

    /// Times each showing of the jam countdown's banner, and notes a banner without a countdown under it.
    struct JamBannerWatch {
        std::vector<float> showings; // seconds each
        int framesWithoutCountdown = 0;
        float shownSince = -1;

        void Look() {
            const bool shown = ShowsText(kJamBannerText);
            if (shown && !CongestionManager::Instance()->IsCounting()) ++framesWithoutCountdown;
            if (shown && shownSince < 0) shownSince = Clock().Now();
            if (!shown && shownSince >= 0) showings.push_back(Clock().Now() - std::exchange(shownSince, -1));
        }
    };

    void FillRoad() {
        JamRoad();
        ASSERT_TRUE(StepUntil([] { return CongestionManager::Instance()->IsCounting(); }, 2));
    }
};

TEST_F(Traffic, DelaysAreReadLenientlyButAllOrNothing) {
    StartQuietMatch();
    ForceLights({Green, Green, Green});
    const Json longest = Json::Object({{"0", "3000"}, {"1", 0}, {"right", -5}, {"2", 100}});
    Spawner().SetPerLaneSpawnDelaysMs(PerLane(3000.5, 0, 0), longest);
    Spawner().SetPerLaneSpawnDelaysMs(PerLane(10, 10, true), PerLane(10, 10, 10));
    EXPECT_EQ(TakeLog(LogLevel::Error).size(), 1U);

    Spawner().BoostFirstSpawnDelaysForAllLanes();
    Spawner().ResetSpawnerStatistics();
    Step(1.1);
    EXPECT_EQ(Spawner().totalVehiclesSpawned, 1);
    Step(6);
    EXPECT_EQ(Spawner().totalVehiclesSpawned, 3);
    EXPECT_EQ(Spawner().ClearLaneVehicles(kLeft), 3);
}

TEST_F(Traffic, TheCountOnScreenNeverGoesBelowZero) {
    StartQuietMatch();
    Spawn();
    Controller().RestartGame();
    Step();
    EXPECT_EQ(Spawner().currentVehiclesOnScreen, 0);
}

TEST_F(Traffic, LightsCycleOnTheirLampsUntilTheMatchEnds) {
    StartQuietMatch();
    const auto lamps = FindObject("Lane1")->Get<TrafficLightLaneUI>();
    for (const auto& [lamp, state] : {std::pair{lamps->green, Green},
                                      {lamps->amber, Amber},
                                      {lamps->red, Red},
                                      {lamps->amber, Amber},
                                      {lamps->green, Green}}) {
        ASSERT_TRUE(StepUntil([&] { return TrafficLightManager::StateOf(kCentre) == state; }, 17));
        Step(0.3);
        EXPECT_TRUE(lamp->IsActiveInHierarchy());
        EXPECT_EQ(lamps->green->IsActive() + lamps->amber->IsActive() + lamps->red->IsActive(), 1);
    }
    LoseReputation();
    EXPECT_FALSE(lamps->Object().IsActive());
}

TEST_F(Traffic, AForcedLightHoldsAndShowsUntilTutorialModeEnds) {
    Configure({{"traffic_lights.enabled", 0}});
    StartQuietMatch();
    Step(1);
    TrafficLightManager::Instance()->ForceTrafficLightState(kCentre, Red);
    EXPECT_EQ(TrafficLightManager::StateOf(kCentre), Green);
    EXPECT_FALSE(Find<TrafficLightLaneUI>());

    ForceLights({Green, Red, Green});
    Step(40);
    EXPECT_TRUE(FindObject("Lane1")->Get<TrafficLightLaneUI>()->red->IsActiveInHierarchy());
    TrafficLightManager::Instance()->SetTutorialModeEnabled(false);
    EXPECT_EQ(TrafficLightManager::StateOf(kCentre), Green);
}

TEST_F(Traffic, NobodyComesOnAmberAndThoseWhoWaitOnRedComeOnGreen) {
    StartQuietMatch();
    RigRolls(std::nullopt);
    ForceLights({Amber, Amber, Red});
    SpawnInCentreEvery(500);
    Step(3);
    EXPECT_EQ(Spawner().QueuedVehicleCount(kCentre), 0);

    ForceLights({Red, Red, Red});
    Step(6.1);
    Spawner().StopSpawning();
    EXPECT_EQ(Spawner().QueuedVehicleCount(kCentre), 10);
    EXPECT_EQ(Spawner().QueuedVehicleCount(kLeft), 2) << "A full queue overflows into the first other lane";
    EXPECT_FALSE(Find<VehicleController>());

    ForceLights({Red, Green, Red});
    Step(0.3);
    EXPECT_EQ(Find<VehicleController>()->currentLane, kCentre);
}

TEST_F(Traffic, VehiclesHeldAtRedComeOutOneAfterAnotherAtGreen) {
    const Json every4s = PerLane(4000, 4000, 4000);
    Configure({{"traffic_lights.red_min_s", 20},
               {"traffic_lights.red_max_s", 20},
               {"traffic_lights.green_min_s", 6},
               {"traffic_lights.green_max_s", 6},
               {"traffic_lights.amber_s", 1},
               {"spawn.per_lane.delay_min_ms", every4s},
               {"spawn.per_lane.delay_max_ms", every4s}});
    StartMatch();
    ScriptedPlayer player(*driver);
    const auto playUntilCentreIs = [&](TrafficLightManager::TLState state) {
        const double end = Clock().GameSeconds() + 30;
        while (TrafficLightManager::StateOf(kCentre) != state && Clock().GameSeconds() < end) player.Move();
        return TrafficLightManager::StateOf(kCentre) == state;
    };
    ASSERT_TRUE(playUntilCentreIs(Red));
    ASSERT_TRUE(playUntilCentreIs(Green));
    const int held = Spawner().QueuedVehicleCount(kCentre);

    std::set<int> inLane;
    player.beforeMove = [&] {
        ForEach<VehicleController>([&](auto& vehicle) {
            if (vehicle.currentLane == kCentre) inLane.insert(vehicle.Id());
        });
    };
    player.beforeMove();
    const int before = Count(inLane);
    player.Play(4);
    const int released = held - Spawner().QueuedVehicleCount(kCentre);
    EXPECT_GE(released, 3);
    EXPECT_GE(Count(inLane) - before, released) << "Every vehicle that leaves the queue comes onto the road";
}

TEST_F(Traffic, OnlyAVehicleSentThroughRedIsGuiltyOfRunningIt) {
    StartQuietMatch();
    RigRolls(TipoDenuncia::SaltarseSemaforo);
    for (const auto light : {Green, Red}) {
        ForceLights({Green, light, Green});
        SpawnInCentreEvery(500);
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Find<VehicleController>()); }));
        Spawner().StopSpawning();
        const auto vehicle = Find<VehicleController>();
        ASSERT_TRUE(StepUntil([&] { return vehicle->isInCheckpoint; }));
        Decide(vehicle, light == Red ? Verdict::Report : Verdict::Pass);
        QuietenRoad();
    }
    EXPECT_EQ(Reputation(), 20);
    EXPECT_EQ(Events("traffic_light_infractor_spawned").size(), 1U);
}

TEST_F(Traffic, AVehicleRunsTheRedOnlyIfItPassesTheLightBeforeItChanges) {
    Configure({{"traffic_lights.red_min_s", 4},
               {"traffic_lights.red_max_s", 4},
               {"traffic_lights.green_min_s", 3},
               {"traffic_lights.green_max_s", 3},
               {"traffic_lights.amber_s", 1}});
    StartQuietMatch();
    RigRolls(TipoDenuncia::SaltarseSemaforo);
    SpawnInCentreEvery(100);
    RedRunnerWatch watch;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        watch.Look();
        // Nobody waits at the line, so that the lane never backs up to the light.
        ForEach<VehicleController>([](VehicleController& vehicle) {
            if (vehicle.Position().y < 0) vehicle.Object().Destroy();
        });
    }
    EXPECT_GE(watch.lightAsItPassed.size(), 4U);
    watch.ExpectAllOnRed();
}

TEST_F(Traffic, MarkingAVehicleAgainRelightsTheLampThatItsRollDarkened) {
    StartQuietMatch();
    SetClock(23);
    RigRolls(TipoDenuncia::LucesFundidas);
    const auto vehicle =
        Spawner().SpawnVehicleInLane(Find<VehiclePrefabCatalog>()->GetPrefabs()[0], Spawner().laneManager->lanes[0]);
    const auto lights = vehicle->Get<VehicleLightsController>();
    ASSERT_GE(std::max(lights->forcedFrontOffIndex, lights->forcedRearOffIndex), 0);
    VehicleSpawner::ConfigureDenunciable(*vehicle, true, TipoDenuncia::SaltarseSemaforo);
    EXPECT_LT(std::max(lights->forcedFrontOffIndex, lights->forcedRearOffIndex), 0);
}

TEST_F(Traffic, ScriptedVehiclesCanAlwaysBeInnocentAndNeverCrash) {
    StartQuietMatch();
    std::set<std::string> names;
    for (int i = 0; i < 200; ++i) {
        const auto vehicle = Spawner().SpawnTutorialVehicle(kLeft, false);
        names.insert(vehicle->Name());
        EXPECT_FALSE(vehicle->ShouldIgnoreBrakingForAccident());
        vehicle->Object().Destroy();
    }
    EXPECT_GT(names.size(), 8U);
    EXPECT_FALSE(names.contains("Tractor") || names.contains("Ambulance"));
    EXPECT_FALSE(Spawner().SpawnTutorialVehicle(3, false));
}

TEST_F(Traffic, AnEmergencyComesEvenOnRedWithTimeForTheVehiclesAhead) {
    StartQuietMatch();
    const auto ahead = SpawnAndWaitAtLine();
    ForceLights({Red, Red, Red});
    SpawnInCentreEvery(300, true);
    Step(0.35);
    const auto emergency = FindAll<VehicleController>().at(1);
    EXPECT_TRUE(emergency->IsSpecialVehicle());
    EXPECT_FALSE(Denunciable::IsReportable(emergency));
    EXPECT_TRUE(emergency->Object().FindChild("SirenLeft")->IsActive());
    const Json event = Events("emergency_vehicle_spawned").at(0);
    EXPECT_EQ(event["timer_duration"], Json(ahead->checkpointWaitDuration + 3));
    EXPECT_EQ(event["spawn_mode"], Json("arcade"));

    Spawner().ClearSpecialsOverride("somebody else");
    EXPECT_TRUE(Spawner().HasSpecialsOverride());
}

TEST_F(Traffic, AJamCostsAPointUnlessThePlayerClearsIt) {
    StartQuietMatch();
    FillRoad();
    EXPECT_TRUE(StepUntil([] { return ShowsText("9.0 seconds until the penalty"); }, 1.5));
    Step(10);
    EXPECT_EQ(Reputation(), 19);

    ASSERT_TRUE(StepUntil([] { return CongestionManager::Instance()->IsCounting(); }, 3));
    for (int i = 0; i < 2; ++i) {
        const auto isWaiting = [](const VehicleController& vehicle) { return vehicle.isInCheckpoint; };
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(FindIf<VehicleController>(isWaiting)); }));
        Decide(FindIf<VehicleController>(isWaiting), Verdict::Pass);
    }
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
        vehicle->maxSpeed = vehicle->currentSpeed = 0; // it keeps its spawn point taken
    }
    SpawnInCentreEvery(100);
    int framesShown = 0;
    for (int frame = 0; frame < 300; ++frame) framesShown += (Step(), ShowsText(kJamBannerText));
    EXPECT_EQ(framesShown, 0);
    ASSERT_GT(Events("congestion_counter_start").size(), 3U);
    EXPECT_EQ(Events("congestion_counter_stop").back()["reason"], Json("lanes_free"));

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
    FindIf<VehicleController>(isWaiting)->ForceRestartCheckpointTimer(0.1f);
    ASSERT_TRUE(StepUntil([] { return ShowsText("LEFT UNCHECKED"); }, 1));
    Step(2);
    EXPECT_TRUE(ShowsText("LEFT UNCHECKED"));
}

TEST_F(Traffic, TheJamCountdownSpeaksTheGamesLanguage) {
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

TEST_F(Traffic, OutsideTheTutorialTheConfigurationCanSpareAJam) {
    for (const Json::Members& settings : {Json::Members{{"congestion.enabled", 0}}, {{"congestion.penalty", 0}}}) {
        options.online.remoteConfig.reset();
        Configure(settings);
        StartQuietMatch();
        JamRoad();
        Step(15);
        EXPECT_EQ(Reputation(), 20) << settings.front().first;
        Quit();
    }
}

TEST_F(Traffic, AJamCountdownDoesNotFollowThePlayerIntoTheMenu) {
    StartQuietMatch();
    FillRoad();
    Scenes().Load("MainMenu");
    Step(15);
    EXPECT_THAT(Events("congestion_penalty"), ElementsAre());
}

TEST_F(Traffic, TheLaneChoiceFavoursEmptyLanesAndSkipsBlockedOnes) {
    StartQuietMatch();
    Spawn(kLeft);
    Step(1.5);
    Spawn(kRight);
    Step(0.1);
    const auto road = Find<LaneManager>();
    road->explorationRate = 0;
    std::array<int, 3> chosen{};
    for (int i = 0; i < 1000; ++i) ++chosen[road->GetAvailableLane()->laneIndex];
    EXPECT_NEAR(chosen[kLeft], 310, 50);
    EXPECT_EQ(chosen[kRight], 0);
}

/// Real traffic under the shipped lights, played by taps alone.
class TrafficShift : public Traffic, public testing::WithParamInterface<int> {};

TEST_P(TrafficShift, EveryVehicleChargedWithRunningTheRedPassesItsLightOnRed) {
    if (GetParam() > ShortOrLong(8, 50)) GTEST_SKIP() << "part of the long run";
    options.runtime.seed = GetParam();
    StartMatch();
    ScriptedPlayer player(*driver);
    RedRunnerWatch watch;
    player.beforeMove = [&] { watch.Look(); };
    player.Play(5 * 60);
    watch.ExpectAllOnRed();
}

TEST_P(TrafficShift, AJamBannerStaysLongEnoughToReadAndOnlyWhileItsCountdownRuns) {
    if (GetParam() > ShortOrLong(8, 50)) GTEST_SKIP() << "part of the long run";
    options.runtime.seed = GetParam();
    StartMatch();
    ScriptedPlayer player(*driver);
    JamBannerWatch watch;
    player.beforeMove = [&] { watch.Look(); };
    player.Play(4 * 60);
    EXPECT_EQ(watch.framesWithoutCountdown, 0);
    for (const float seconds : watch.showings) EXPECT_GE(seconds, kShortestBannerSeconds);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrafficShift, testing::Range(1, 51));

} // namespace
} // namespace Quillmere
