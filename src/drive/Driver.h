#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "online/OnlineOptions.h"

namespace Quillmere {

class TemporaryFolder;
class Window;

struct DriverOptions {
    /// An empty data folder means a temporary one.
    RuntimeOptions runtime{.firstScene = "MainMenu", .seed = 1};
    OnlineOptions online;
    /// The name of a game mode to select before the first scene. A locked one is unlocked.
    std::string mode;
    /// Changes the game before it starts, as tests do to add component types or to drop the hooks.
    std::function<void(GameDefinition&)> adjustGame;
};

/// Plays the real game on simulated time, with no screen. Its points are pixels from the top left, as on a screenshot.
/// The first frame has run when the constructor returns.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    struct LogLine {
        LogLevel level;
        std::string text;
    };
    struct Event {
        std::string name;
        Json params;
    };
    struct FrameCost {
        double logicMs = 0;
        double frameMs = 0;
        int drawCalls = 0;
    };

    explicit Driver(DriverOptions options);
    ~Driver();

    /// Ends the game in the ordinary way; only `log` and `events` may be used afterwards.
    void Quit();

    /// Runs frames without drawing, at least one.
    void Step(double seconds = 0);
    /// Runs and draws one frame, timed.
    FrameCost StepAndDraw();

    /// Each is one event and a frame.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Type(std::string_view text);
    void Backspace();
    void SetFocus(bool focused);

    void Tap(Vec2 point);
    /// Taps the centre of `Locate(path)`, so whatever covers it gets the tap. Throws when there is no such element.
    void Tap(std::string_view path);

    /// The front-most visible element whose path ends in these names, such as "ModalPanel/ContinueButton".
    static std::optional<ElementReport> Locate(std::string_view path);
    static Vec2 PointOf(const ElementReport& element);
    static Vec2 PointOfWorld(Vec2 position);
    /// Between the engine's screen points, which count from the bottom, and the driver's.
    static Vec2 Flip(Vec2 point);

    void SaveScreenshot(const std::string& path);
    /// Draws the scene as it stands and waits for the picture; gives the number of draw calls.
    int Draw();

    /// Everything since the start, unless the caller clears them.
    std::vector<LogLine> log;
    std::vector<Event> events;

    Runtime& GetRuntime() { return *_runtime; }

private:
    void SendTouch(Touch::Phase phase, Vec2 point);
    void OpenWindow();

    std::unique_ptr<TemporaryFolder> _temporaryData;
    std::unique_ptr<Window> _window; // opened by the first drawing
    std::unique_ptr<Runtime> _runtime;
    Vec2 _finger;
};

} // namespace Quillmere
