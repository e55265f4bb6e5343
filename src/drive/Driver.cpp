/*
 * Turns scripted input into frames of the running game. Each touch, text edit or focus change is
 * queued or applied first and then followed by a step, so the game has seen it when the call
 * returns. Log lines and recorded events flow back through callbacks that hold this object's
 * address, into vectors that outlive the runtime. The window is made at the first need to draw, so
 * a run that only steps never opens one.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/Definition.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Numbers.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/foundation/modes/GameModeManager.h"
#include "online/OnlineServices.h"

namespace Quillmere {

namespace {

using SteadyClock = std::chrono::steady_clock;

/// Lets a server answer in its own time: simulated frames would otherwise rush past the time-outs.
void KeepToRealTimeWhileOnline() {
    // The services may be absent, as when the hooks that start them were dropped. The sleep
    // applies only while an answer is outstanding; otherwise frames run as fast as they can.
    const auto* online = FindLocal<OnlineServices>();
    if (online && online->IsWaitingOnNetwork())
        std::this_thread::sleep_for(std::chrono::duration<double>(Driver::kFrameSeconds));
}

void SelectMode(const std::string& name) {
    using Game::GameModeManager;
    const auto mode = ParseEnum<Game::GameMode>(name);
    if (!mode) throw std::runtime_error(fmt::format("no game mode \"{}\"", name));
    if (!GameModeManager::CanPlayMode(*mode)) GameModeManager::MarkTutorialCompleted();
    GameModeManager::Ensure()->SelectMode(*mode);
}

// The added slashes make whole names match: "Button" does not match "Panel/CloseButton", but
// "CloseButton" does. The one before the object's path lets a root object match too.
bool PathEndsIn(const SceneObject& object, std::string_view names) {
    return ("/" + object.Path()).ends_with("/" + std::string(names));
}

} // namespace

Driver::Driver(DriverOptions options) {
    // The folder must exist before the runtime is built from these options.
    if (options.runtime.dataFolder.empty()) {
        _temporaryData = std::make_unique<TemporaryFolder>();
        options.runtime.dataFolder = _temporaryData->Path();
    }
    // This replaces a sink that the caller set.
    options.runtime.logSink = [this](LogLevel level, const std::string& text) { log.push_back({level, text}); };
    if (!options.runtime.startUnixSeconds) options.runtime.startUnixSeconds = DeviceClock({}, {}).UnixSeconds();

    GameDefinition game = DefineGame(options.online);
    // The first hook starts the online services.
    game.beforeDisplay.insert(game.beforeDisplay.begin() + 1, [this] {
        Online().onEventRecorded.Connect(
            [this](const std::string& name, const Json& params) { events.push_back({name, params}); });
    });
    // The hook refers to the constructor's own parameter, so it may run only while the constructor
    // does.
    if (!options.mode.empty()) game.beforeFirstScene.emplace_back([&] { SelectMode(options.mode); });
    // This comes last so that the caller can also change or remove the hooks added above.
    if (options.adjustGame) options.adjustGame(game);

    _runtime = std::make_unique<Runtime>(options.runtime, game);
    Step();
}

Driver::~Driver() {
    Quit();
}

void Driver::Quit() {
    // The runtime goes before the window it may have drawn to. A temporary data folder stays until
    // the members are destroyed, after the game has ended.
    _runtime.reset();
    _window.reset();
}

void Driver::Step(double seconds) {
    // Half a second gives 30 frames; zero rounds to none and is raised to one.
    for (int frames = std::max(1, RoundToInt(seconds / kFrameSeconds)); frames > 0; --frames) {
        _runtime->RunFrame(kFrameSeconds);
        KeepToRealTimeWhileOnline();
    }
}

Driver::FrameCost Driver::StepAndDraw() {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // Opening the window here keeps its cost out of the timing.
    OpenWindow();
    FrameCost cost;
    Milliseconds drawing{};
    const auto draw = [&] {
        const auto drawingStart = SteadyClock::now();
        cost.drawCalls = Draw();
        drawing = SteadyClock::now() - drawingStart;
    };
    const auto start = SteadyClock::now();
    _runtime->RunFrame(kFrameSeconds, std::cref(draw));
    cost.frameMs = Milliseconds(SteadyClock::now() - start).count();
    // A frame of 10 ms with 7 ms in the drawing callback counts as 3 ms of logic. The wait for the
    // network comes after both readings, so it is in neither.
    cost.logicMs = cost.frameMs - drawing.count();
    KeepToRealTimeWhileOnline();
    return cost;
}

void Driver::Press(Vec2 point) {
    SendTouch(Touch::Phase::Began, point);
}

void Driver::Move(Vec2 point) {
    SendTouch(Touch::Phase::Moved, point);
}

void Driver::Release() {
    // The finger lifts where it was last pressed or moved to.
    SendTouch(Touch::Phase::Ended, _finger);
}

void Driver::Type(std::string_view text) {
    Input().QueueTextEdit({TextEdit::Kind::Insert, std::string(text)});
    Step();
}

void Driver::Backspace() {
    Input().QueueTextEdit({TextEdit::Kind::Backspace, {}});
    Step();
}

void Driver::SetFocus(bool focused) {
    _runtime->SetFocus(focused);
    Step();
}

void Driver::Tap(Vec2 point) {
    // Press and release each run a frame, so a tap takes two.
    Press(point);
    Release();
}

void Driver::Tap(std::string_view path) {
    const auto element = Locate(path);
    if (!element) throw std::runtime_error(fmt::format("no visible element \"{}\"", path));
    Tap(PointOf(*element));
}

std::optional<ElementReport> Driver::Locate(std::string_view path) {
    const std::vector<ElementReport> elements = Interface().Report();
    // The search runs backwards because the front-most element is last in the report. Comparing
    // the bare name first spares building the full path of most elements.
    const auto found = std::find_if(elements.rbegin(), elements.rend(), [&](const ElementReport& element) {
        return path.ends_with(element.object->Name()) && PathEndsIn(*element.object, path);
    });
    return found == elements.rend() ? std::nullopt : std::optional(*found);
}

Vec2 Driver::PointOf(const ElementReport& element) {
    return Flip(element.rect.Centre());
}

Vec2 Driver::PointOfWorld(Vec2 position) {
    return Flip(Camera::Main()->WorldToScreen(position));
}

Vec2 Driver::Flip(Vec2 point) {
    // The flip is its own inverse: on a screen 1920 high, 100 becomes 1820 and 1820 becomes 100
    // again.
    return {point.x, Screen().size.y - point.y};
}

void Driver::SaveScreenshot(const std::string& path) {
    OpenWindow();
    _runtime->Draw().SaveScreenshot(path);
}

int Driver::Draw() {
    OpenWindow();
    Renderer& renderer = _runtime->Draw();
    // Waiting here makes the time that StepAndDraw measures include the finished picture.
    renderer.Finish();
    return renderer.DrawCalls();
}

void Driver::SendTouch(Touch::Phase phase, Vec2 point) {
    _finger = point;
    Input().QueueTouch({0, phase, Flip(point)});
    Step();
}

void Driver::OpenWindow() {
    if (!_window) _window = std::make_unique<Window>(Screen().size);
}

} // namespace Quillmere
