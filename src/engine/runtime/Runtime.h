#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/WallClock.h"

namespace Quillmere {

class ComponentRegistry;
class Renderer;

/// Everything that a run takes from the world outside. The same options and the same input give the same run.
struct RuntimeOptions {
    std::string dataFolder;
    /// Looked in before the shipped assets, which lie beside the executable.
    std::vector<std::string> extraAssetFolders;
    /// Empty starts without a scene.
    std::string firstScene;
    /// Without a seed the system gives the entropy, and without a start time the wall clock is the real one.
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> startUnixSeconds;
    DeviceClock::TimeZone timeZone;
    DeviceProfile device;
    ScreenState screen;
    /// Stored before anything reads them: whole numbers, other numbers and texts.
    Json::Members preferences;
    /// Called after the first phase of hooks, for a host to open its window.
    std::function<void()> openDisplay;
    /// Gets every log line from the very first.
    std::function<void(LogLevel, const std::string&)> logSink;
};

/// What a game gives the runtime: its component types, and its start-up hooks in three phases.
struct GameDefinition {
    using Hooks = std::vector<std::function<void()>>;

    std::function<void(ComponentRegistry&)> registerComponents;
    /// Before anything is shown.
    Hooks beforeDisplay;
    /// Before the first scene's objects are created.
    Hooks beforeFirstScene;
    /// After they are created, and before they start.
    Hooks afterFirstScene;
};

/// One run of a game. It owns the scene and every service, which the rest of the code reaches through `Clock()`,
/// `Prefs()` and their like while it lives. Destroying it quits the game in the ordinary way.
class Runtime {
public:
    /// Starts the services, runs the hooks and loads the first scene. Throws when the assets or the data folder are
    /// unusable.
    Runtime(const RuntimeOptions& options, const GameDefinition& game);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame that covers some real time. `draw` is called at the frame's moment for drawing.
    void RunFrame(double realSeconds, const std::function<void()>& draw = {});
    /// Draws the scene as it stands. A graphics context must be current from the first call until the run has ended.
    Renderer& Draw();
    bool showsDebugShapes = false;

    void SetFocus(bool focused);
    void SetInBackground(bool inBackground);

private:
    void StartServices(const RuntimeOptions& options);
    void StepPhysics();
    void TearDown();

    LocalStore _store;
    double _unsteppedSeconds = 0;
    bool _inBackground = false;
};

} // namespace Quillmere
