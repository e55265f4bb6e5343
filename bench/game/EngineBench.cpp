/*
 * Measures the engine's own cost for a frame, apart from the rules of a match. One case draws a
 * crowd of sprites in an otherwise empty game, and the other draws an unchanging menu and counts
 * the allocations and layouts that happen all the same. Both drive the game through a Driver and
 * warm it up before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "Memory.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillmere {
namespace {

void ThousandSprites(benchmark::State& state) {
    // The whole definition is replaced by an empty one, so none of the game's start-up steps run.
    Driver driver({.runtime = {.seed = 1}, .adjustGame = [](GameDefinition& game) { game = {}; }});
    CreateObjectWith<Camera>()->halfHeight = 10;
    const std::array sprites{Sprite::Load("vehicles/taxi"), Sprite::Load("vehicles/bus"), Sprite::Load("ui/coin")};
    for (int i = 0; i < 1000; ++i) {
        const auto renderer = CreateObjectWith<SpriteRenderer>();
        renderer->sprite = Rng().Pick(sprites);
        renderer->Object().localPosition = {Rng().Range(-5, 5), Rng().Range(-9, 9)};
        renderer->Object().localScale = {0.05f, 0.05f};
    }
    // One draw before the loop keeps first-use costs out of the timing.
    driver.Draw();
    for ([[maybe_unused]] auto frame : state) state.counters["drawCalls"] = driver.StepAndDraw().drawCalls;
}
BENCHMARK(ThousandSprites)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Drawn frames in which nothing changes, with the shop's list open: the screen with the most layout.
void StillFrame(benchmark::State& state) {
    Driver driver({.runtime = {.firstScene = "MainMenu", .seed = 1, .preferences = {{"player_name", "Ana"}}}});
    driver.Tap("ShopButton");
    driver.Step(7); // until the start-up's events have been sent
    for (int frame = 0; frame < 5; ++frame) driver.StepAndDraw();

    std::int64_t allocations = 0;
    const int layouts = Interface().LayoutCount();
    for ([[maybe_unused]] auto frame : state) {
        // The counter covers this thread only, and is read close around the frame so that the
        // benchmark's own work stays out.
        const std::int64_t before = AllocationCount();
        driver.StepAndDraw();
        allocations += AllocationCount() - before;
    }
    // Both counters are totals over the 180 frames, not averages.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["layouts"] = Interface().LayoutCount() - layouts;
}
BENCHMARK(StillFrame)->Iterations(180)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Quillmere
