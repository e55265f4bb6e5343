/*
 * Checks when and where vehicles enter the road and which of them count as having run a red light.
 * Where chance or the lights would blur a result, a test starts the match first, then rigs the
 * templates or forces the lights, and only then lets vehicles come. Two tests let the lights cycle
 * on fixed timings instead, and the seeded shifts play ordinary traffic. An observer called after
 * each frame links charged vehicles to the light they pass.
 */
#include <map>
#include <set>

#include "drive/ScriptedPlayer.h"
#include "engine/physics/Collider.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/vehicles/VehicleLightsController.h"
#include "game/play/vehicles/VehiclePrefabCatalog.h"
#include "support/LongRun.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

using enum TrafficLightManager::TLState;

// Its helpers act on the running match, so a test starts one before it calls them.
class Spawning : public Match {
protected:
    /// Makes every template draw this infraction, or none.
    static void RigRolls(std::optional<TipoDenuncia> infraction) {
        // A chance of 0 makes every vehicle innocent, so the Humos entry that fills the list for
        // an empty argument is never drawn. With a chance of 1 the list's single entry is the only
        // possible outcome.
        const Json offence = Json::Object(
            {{"probabilidadDenunciable", infraction ? 1 : 0},
             {"denunciasConfigurables",
              Json::Array(
                  {Json::Object({{"tipo", NameOf(infraction.value_or(TipoDenuncia::Humos))}, {"probabilidad", 1}})})}});
        const Json taxi =
            Json::Object({{"base", "Vehicles/Taxi"}, {"components", Json::Object({{"Denunciable", offence}})}});
        // Replacing the whole catalogue leaves one template to pick from, so this governs the
        // spawns that follow and not the vehicles already on the road.
        Find<VehiclePrefabCatalog>()->vehiclePrefabs = {Template::FromJson("Rigged", taxi)};
    }

    /// Notes the light of each vehicle charged with running the red as its front passes that light.
    struct RedRunnerWatch {
        std::map<int, TrafficLightManager::TLState> lightAsItPassed; // by vehicle

        // Call it once per frame: the light is read at the first look that finds the front at or
        // below the lamps, and a later look would read a light that may have changed. Vehicles
        // drive towards smaller y, so the front is the lower edge of the collider. The search
        // includes inactive objects because a lane's lamps may be switched off.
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
        // An empty record passes too, so a test that needs proof that somebody ran the red must
        // also check the size of the map.
        void ExpectAllOnRed() const {
            for (const auto& [vehicle, light] : lightAsItPassed)
                EXPECT_EQ(light, Red) << "vehicle " << vehicle << " passed on " << NameOf(light);
        }
    };
};

// The left lane gets about 3 s from a fraction and a numeric string, while zero and negative
// entries are accepted for the others. The second call holds one boolean and is refused whole with
// a single error, so the first delays stay in force: one vehicle by 1.1 s and three by 7.1 s, all
// in the left lane.
TEST_F(Spawning, DelaysAreReadLenientlyButAllOrNothing) {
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

// The extra frame after the restart gives a late removal the chance to be counted. If the count
// had already gone back to 0 by then, subtracting that vehicle would show as -1.
TEST_F(Spawning, TheCountOnScreenNeverGoesBelowZero) {
    StartQuietMatch();
    Spawn();
    Controller().RestartGame();
    Step();
    EXPECT_EQ(Spawner().currentVehiclesOnScreen, 0);
}

// Amber drops a spawn altogether, whereas red stores it in the lane's queue.
TEST_F(Spawning, NobodyComesOnAmberAndThoseWhoWaitOnRedComeOnGreen) {
    StartQuietMatch();
    RigRolls(std::nullopt);
    ForceLights({Amber, Amber, Red});
    SpawnInCentreEvery(500);
    Step(3);
    EXPECT_EQ(Spawner().QueuedVehicleCount(kCentre), 0);

    ForceLights({Red, Red, Red});
    // One spawn every 0.5 s makes 12 in 6.1 s: ten fill the centre queue and the other two go
    // left. Spawning stops before the counts are read, so they can't move between the checks.
    Step(6.1);
    Spawner().StopSpawning();
    EXPECT_EQ(Spawner().QueuedVehicleCount(kCentre), 10);
    EXPECT_EQ(Spawner().QueuedVehicleCount(kLeft), 2) << "A full queue overflows into the first other lane";
    EXPECT_FALSE(Find<VehicleController>());

    // With spawning stopped and the road empty, a vehicle that appears now can only come from a
    // queue.
    ForceLights({Red, Green, Red});
    Step(0.3);
    EXPECT_EQ(Find<VehicleController>()->currentLane, kCentre);
}

TEST_F(Spawning, VehiclesHeldAtRedComeOutOneAfterAnotherAtGreen) {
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
    // The limit of 30 s covers a full cycle, which takes 20 s of red, 6 s of green and two ambers
    // of 1 s, 28 s in all.
    const auto playUntilCentreIs = [&](TrafficLightManager::TLState state) {
        const double end = Clock().GameSeconds() + 30;
        while (TrafficLightManager::StateOf(kCentre) != state && Clock().GameSeconds() < end) player.Move();
        return TrafficLightManager::StateOf(kCentre) == state;
    };
    // Waiting for red before green lands the test at the very start of a green that follows a red,
    // when the queue is at its fullest.
    ASSERT_TRUE(playUntilCentreIs(Red));
    ASSERT_TRUE(playUntilCentreIs(Green));
    const int held = Spawner().QueuedVehicleCount(kCentre);

    // Ids are collected rather than vehicles counted, so one that has left the road by the end
    // still counts.
    std::set<int> inLane;
    player.beforeMove = [&] {
        ForEach<VehicleController>([&](auto& vehicle) {
            if (vehicle.currentLane == kCentre) inLane.insert(vehicle.Id());
        });
    };
    // Called once by hand to take in the vehicles already in the lane, which must not pass for
    // released ones.
    player.beforeMove();
    const int before = Count(inLane);
    // Four seconds stay inside the 6 s of green, so the light can't cut the release short.
    player.Play(4);
    const int released = held - Spawner().QueuedVehicleCount(kCentre);
    EXPECT_GE(released, 3);
    // More may appear than were released, since a vehicle can also spawn straight onto the road
    // during green.
    EXPECT_GE(Count(inLane) - before, released) << "Every vehicle that leaves the queue comes onto the road";
}

TEST_F(Spawning, OnlyAVehicleSentThroughRedIsGuiltyOfRunningIt) {
    StartQuietMatch();
    RigRolls(TipoDenuncia::SaltarseSemaforo);
    // The same charged template comes first on green and then on red. Passing the first and
    // reporting the second are both right, so the reputation stays at 20 and only the second logs
    // an infractor.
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

// The short cycle of 9 s makes the light change often while charged vehicles are still on their
// way to it.
TEST_F(Spawning, AVehicleRunsTheRedOnlyIfItPassesTheLightBeforeItChanges) {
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
        // The look comes before the removal below, so a vehicle is noted before it can disappear.
        watch.Look();
        // Nobody waits at the line, so that the lane never backs up to the light.
        ForEach<VehicleController>([](VehicleController& vehicle) {
            if (vehicle.Position().y < 0) vehicle.Object().Destroy();
        });
    }
    // Without a minimum the next check could pass on an empty record.
    EXPECT_GE(watch.lightAsItPassed.size(), 4U);
    watch.ExpectAllOnRed();
}

TEST_F(Spawning, MarkingAVehicleAgainRelightsTheLampThatItsRollDarkened) {
    StartQuietMatch();
    // A lamp burns out only in a roll made at night, so the clock is set before the spawn.
    SetClock(23);
    RigRolls(TipoDenuncia::LucesFundidas);
    const auto vehicle =
        Spawner().SpawnVehicleInLane(Find<VehiclePrefabCatalog>()->GetPrefabs()[0], Spawner().laneManager->lanes[0]);
    const auto lights = vehicle->Get<VehicleLightsController>();
    // A negative index means that no lamp is forced off, so the larger of the two is at least 0 as
    // soon as either end has a dark lamp.
    ASSERT_GE(std::max(lights->forcedFrontOffIndex, lights->forcedRearOffIndex), 0);
    VehicleSpawner::ConfigureDenunciable(*vehicle, true, TipoDenuncia::SaltarseSemaforo);
    EXPECT_LT(std::max(lights->forcedFrontOffIndex, lights->forcedRearOffIndex), 0);
}

TEST_F(Spawning, ScriptedVehiclesCanAlwaysBeInnocentAndNeverCrash) {
    StartQuietMatch();
    std::set<std::string> names;
    // So many draws make it very unlikely that an unwanted kind stays hidden by luck. Each vehicle
    // is destroyed at once to leave the lane free for the next.
    for (int i = 0; i < 200; ++i) {
        const auto vehicle = Spawner().SpawnTutorialVehicle(kLeft, false);
        names.insert(vehicle->Name());
        EXPECT_FALSE(vehicle->ShouldIgnoreBrakingForAccident());
        vehicle->Object().Destroy();
    }
    EXPECT_GT(names.size(), 8U);
    EXPECT_FALSE(names.contains("Tractor") || names.contains("Ambulance"));
    // Lanes run from 0 to 2, so 3 must give an empty handle.
    EXPECT_FALSE(Spawner().SpawnTutorialVehicle(3, false));
}

TEST_F(Spawning, AnEmergencyComesEvenOnRedWithTimeForTheVehiclesAhead) {
    StartQuietMatch();
    const auto ahead = SpawnAndWaitAtLine();
    ForceLights({Red, Red, Red});
    SpawnInCentreEvery(300, true);
    Step(0.35);
    // Entry 0 is the vehicle already at the line, and 0.35 s leaves time for one spawn at 300 ms.
    const auto emergency = FindAll<VehicleController>().at(1);
    EXPECT_TRUE(emergency->IsSpecialVehicle());
    EXPECT_FALSE(Denunciable::IsReportable(emergency));
    EXPECT_TRUE(emergency->Object().FindChild("SirenLeft")->IsActive());
    const Json event = Events("emergency_vehicle_spawned").at(0);
    EXPECT_EQ(event["timer_duration"], Json(ahead->checkpointWaitDuration + 3));
    EXPECT_EQ(event["spawn_mode"], Json("arcade"));

    // An override can be cleared only under the name that set it, so a stranger's call leaves it
    // in place.
    Spawner().ClearSpecialsOverride("somebody else");
    EXPECT_TRUE(Spawner().HasSpecialsOverride());
}

/// Real traffic under the shipped lights, played by taps alone.
class SpawningShift : public Spawning, public testing::WithParamInterface<int> {};

TEST_P(SpawningShift, EveryVehicleChargedWithRunningTheRedPassesItsLightOnRed) {
    // Seeds above 8 are skipped unless the long run is on.
    if (GetParam() > ShortOrLong(8, 50)) GTEST_SKIP() << "part of the long run";
    RedRunnerWatch watch;
    PlayShift(GetParam(), 5 * 60, [&] { watch.Look(); });
    watch.ExpectAllOnRed();
}

// The upper end is excluded, so the seeds are 1 to 50, the same 50 that the long run allows.
INSTANTIATE_TEST_SUITE_P(Seeds, SpawningShift, testing::Range(1, 51));

} // namespace
} // namespace Quillmere
