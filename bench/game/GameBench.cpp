/*
 * Measures the whole game in play: the frames of a crowded night road, the change between menu and
 * match, and how fast a match runs when nothing is drawn. Each case begins with StartMatch, which
 * enters the match through the menu, and then steps the game through its Driver. Managers are
 * looked up globally, so the Driver must stay alive as long as they are used.
 */
#include <benchmark/benchmark.h>

#include "Memory.h"
#include "drive/Driver.h"
#include "drive/FrameStatistics.h"
#include "drive/ScriptedPlayer.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/play/accidents/AccidentManager.h"
#include "game/play/accidents/Collision.h"
#include "game/play/hud/GameHUDManager.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/match/GameManager.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/TipoDenuncia.h"

namespace Quillmere {
namespace {

constexpr int kLanes = 3;
// Three lanes of five rows make 15 vehicles.
constexpr int kRowsOfFullRoad = 5;

/// A match entered from the menu, as a player's is, so that everything the game ever loads is in memory.
std::unique_ptr<Driver> StartMatch() {
    auto driver = std::make_unique<Driver>(DriverOptions{.mode = "Arcade"});
    driver->Draw();
    Scenes().Load("SampleScene");
    driver->Step(0.5);
    return driver;
}

/// Night, every lane full of smoking vehicles, and an accident in the left one. Gives a vehicle that waits at the line.
Ref<VehicleController> CrowdRoad(Driver& driver) {
    Find<GameHUDManager>()->SetGameTimeMinutes(TimeOfDay::At(23));
    const auto spawner = Find<VehicleSpawner>();
    // From here only the vehicles placed below join the road, so the load is the same from run to
    // run.
    spawner->StopSpawning();
    std::vector<Ref<VehicleController>> vehicles;
    for (int row = 0; row < kRowsOfFullRoad; ++row) {
        for (int lane = 0; lane < kLanes; ++lane) {
            // Vehicles are stored row by row, so the one in a given row and lane has the index row
            // * 3 + lane.
            const auto vehicle =
                vehicles.emplace_back(spawner->SpawnTutorialVehicleWithType(lane, TipoDenuncia::Humos));
            // Both bounds are equal and large, so no vehicle draws a short wait and leaves during
            // the set-up and the measurement.
            vehicle->minCheckpointWait = vehicle->maxCheckpointWait = 99;
        }
        // Gives this row time to drive on before the next one appears in the same lanes.
        driver.Step(1.5);
    }
    driver.Step(5);

    // Index 3 is row 1 of lane 0 and index 6 is row 2 of the same lane, so the two wrecks are
    // neighbours. Index 1, which is returned, is row 0 of the middle lane, clear of the accident.
    const Ref<VehicleController> ahead = vehicles[kLanes];
    const Ref<VehicleController> behind = vehicles[std::size_t{2} * kLanes];
    Accidents::Collision::Wreck(*ahead);
    Accidents::Collision::Wreck(*behind);
    Accidents::AccidentManager::Instance()->CreateAccidentBetween(behind, ahead);
    return vehicles[1];
}

void BusiestScene(benchmark::State& state) {
    const auto driver = StartMatch();
    driver->Tap(Driver::PointOfWorld(CrowdRoad(*driver)->Position()));
    // The result is dropped: this second takes in whatever the tap sets off, so that it does not
    // count in the measured stretch.
    MeasureFrames(*driver, 1);

    FrameStatistics frames;
    for ([[maybe_unused]] auto run : state) frames = MeasureFrames(*driver, 15);
    // Checked after measuring, because a vehicle that left or a paused game would give figures for
    // a much lighter scene.
    if (!Driver::Locate("PassButton") || GameManager::Instance()->isGamePaused)
        return state.SkipWithError("the scene did not hold");
    state.counters["vehicles"] = Count(FindAll<VehicleController>());
    state.counters["logicP99Ms"] = frames.logicMs.p99;
    state.counters["frameP50Ms"] = frames.frameMs.p50;
    state.counters["drawCalls"] = frames.drawCalls;
    // This is a peak for the process, so benchmarks that ran earlier in it count too.
    state.counters["peakMegabytes"] = PeakResidentMegabytes();
}
BENCHMARK(BusiestScene)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// From the frame that asks for a scene to the end of that scene's first drawn frame.
void SceneChange(benchmark::State& state) {
    const auto driver = StartMatch();
    driver->Draw();
    std::vector<double> changesMs;
    for ([[maybe_unused]] auto change : state) {
        // StartMatch leaves the match scene current, so the first change goes to the menu. The 40
        // iterations make 20 changes each way.
        Scenes().Load(Scenes().CurrentName() == "MainMenu" ? "SampleScene" : "MainMenu");
        const double leavingMs = driver->StepAndDraw().logicMs;
        // The drawing of the frame that asks is left out. With 4 ms of logic there and 12 ms for
        // the whole next frame, the change counts as 16 ms.
        changesMs.push_back(leavingMs + driver->StepAndDraw().frameMs);
    }
    state.counters["slowestMs"] = Percentiles::Of(changesMs).max;
}
BENCHMARK(SceneChange)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

void PlayWithoutDrawing(benchmark::State& state) {
    const auto driver = StartMatch();
    ScriptedPlayer player(*driver);
    const double start = Clock().GameSeconds();
    for ([[maybe_unused]] auto minute : state) {
        player.Play(60);
        // Looked at once a minute, so that the next minute does not begin in a finished match.
        if (GameManager::Instance()->isGameOver) GameManager::Instance()->RestartGame();
    }
    // The library divides a rate by the elapsed time: 1200 game seconds in 6 real ones would show
    // as 200.
    state.counters["timesRealTime"] = {Clock().GameSeconds() - start, benchmark::Counter::kIsRate};
}
BENCHMARK(PlayWithoutDrawing)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Quillmere
