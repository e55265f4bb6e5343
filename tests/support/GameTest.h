#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"

namespace Quillmere {

/// Runs the real game in process, with its start-up hooks, on a data folder that lasts for the test. Set `options`,
/// call `Start`, then play. A test fails when the game logs an exception, unless it takes that line with `TakeLog`.
class GameTest : public testing::Test {
protected:
    /// Saturday 14 June 2025, 12:00 UTC. The time zone is UTC unless a test sets one.
    static constexpr std::int64_t kStartTime = 1749902400;

    GameTest();
    ~GameTest() override;

    /// Without a name there is no scene, only what the hooks create. Scenes under tests/assets can be named too.
    void Start(std::string_view scene = {});
    /// Quits in the ordinary way. `Start` may follow, on the same data folder.
    void Quit();
    void Restart();
    /// Stores a preference before the next start.
    void Preset(std::string key, Json value);

    void Step(double seconds = 0) { driver->Step(seconds); }
    /// Steps frame by frame; false when the condition does not hold in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 60);
    void Tap(std::string_view path) { driver->Tap(path); }
    /// Taps the screen where an object of the world is.
    void TapOn(ObjectArg object);

    static bool IsShown(std::string_view path) { return Driver::Locate(path).has_value(); }
    /// What a visible text says; empty when it is not shown.
    static std::string TextOf(std::string_view path);
    /// Whether any visible text holds a fragment.
    static bool ShowsText(std::string_view fragment);
    /// The parameters of the analytics events of one name so far.
    std::vector<Json> Events(std::string_view name) const;
    /// Removes and gives the lines of one level.
    std::vector<std::string> TakeLog(LogLevel level);
    void Call(std::string_view debugCommand);

    TemporaryFolder dataFolder;
    DriverOptions options;
    std::unique_ptr<Driver> driver;
};

/// The engine alone, without the game's hooks.
class EngineTest : public GameTest {
protected:
    EngineTest();
};

void PrintTo(const Json& value, std::ostream* out);
void PrintTo(Vec2 value, std::ostream* out);
void PrintTo(Color value, std::ostream* out);

} // namespace Quillmere
