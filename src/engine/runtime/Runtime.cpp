/*
 * Runs a game from start to quit. The constructor puts the services into `_store`, registers the
 * component types, then runs the hooks around opening the display and loading the first scene.
 * After that the host calls `RunFrame` again and again; it moves the clock, input, tasks, physics,
 * scene and interface on in a fixed order, and only then draws and changes scenes. The destructor
 * tells the scene that it is quitting and tears everything down while the services still exist.
 */
#include "engine/runtime/Runtime.h"

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/core/Generator.h"
#include "engine/core/LogHub.h"
#include "engine/input/Input.h"
#include "engine/locale/Locale.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/DebugShapes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Font.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"

namespace Quillmere {

namespace {

constexpr const char* kPreferencesFile = "preferences.db";

std::vector<std::string> AssetFolders(std::vector<std::string> folders) {
    // Folders are searched in this order, so the extra ones win over the generated files, and
    // those over the shipped assets. Only the last, the shipped one, has to exist here.
    folders.push_back(SharedFolder("generated"));
    folders.push_back(SharedFolder("assets"));
    if (!FileExists(folders.back())) throw AssetError("the assets are missing from " + folders.back());
    return folders;
}

void StorePreferences(const Json::Members& values) {
    for (const auto& [key, value] : values) {
        switch (value.GetKind()) {
            case Json::Kind::Bool: Prefs().SetInt(key, value == Json(true) ? 1 : 0); break;
            case Json::Kind::Integer: Prefs().SetInt(key, value.AsInt().value_or(0)); break;
            case Json::Kind::Real: Prefs().SetFloat(key, value.AsFloat().value_or(0)); break;
            // Texts are stored as they are; any other kind, such as a list, is stored as its JSON
            // text.
            default: Prefs().SetString(key, value.AsText().value_or(value.Dump()));
        }
    }
    Prefs().Save();
}

void RegisterComponents(const GameDefinition& game) {
    auto& registry = Local<ComponentRegistry>();
    registry.Add<Body, BoxCollider, CircleCollider>();
    RegisterRenderComponents(registry);
    RegisterUiComponents(registry);
    // The game's own types come after the engine's, and a game may have none.
    if (game.registerComponents) game.registerComponents(registry);
}

void RunHooks(const GameDefinition::Hooks& hooks) {
    for (const auto& hook : hooks) hook();
}

// Ends each frame as well as the teardown. Preferences are committed last, after anything that
// freeing objects may have changed.
void FreeAndSave() {
    Local<Scheduler>().Sweep();
    Local<Scene>().FreeDestroyed();
    Prefs().Commit();
}

} // namespace

Runtime::Runtime(const RuntimeOptions& options, const GameDefinition& game) {
    StartServices(options);
    RegisterComponents(game);
    try {
        RunHooks(game.beforeDisplay);
        if (options.openDisplay) options.openDisplay();
        RunHooks(game.beforeFirstScene);
        if (!options.firstScene.empty()) Scenes().LoadNow(options.firstScene);
        RunHooks(game.afterFirstScene);
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the objects made so far are
        // cleared here, while the services in `_store` are still alive.
        TearDown();
        throw;
    }
}

Runtime::~Runtime() {
    // An exception that leaves a destructor ends the process, hence the guard.
    Guarded([this] {
        Local<Scene>().NotifyQuit();
        TearDown();
    });
}

void Runtime::RunFrame(double realSeconds, const std::function<void()>& draw) {
    auto& scene = Local<Scene>();
    auto& scheduler = Local<Scheduler>();
    // Comes first, so that everything in the frame sees the same time.
    Clock().Advance(realSeconds);

    Input().BeginFrame();
    Guarded([] { Interface().DeliverInput(); });
    scheduler.ContinueTasks();
    StepPhysics();
    scene.StartComponents();
    scene.Update();
    scheduler.ResumeDue();
    scene.LateUpdate();
    // Follows `LateUpdate`, so the drawing below sees the changes that components made in this
    // frame.
    Interface().LayOutChanges();
    Audio().Advance(Clock().RealDelta());
    if (draw) draw();

    // Done before the change, so that pages only the old scene used do not stay on the device
    // beside the new scene's.
    if (Scenes().IsChanging()) Texture::UnloadPages();
    Scenes().CarryOutRequest();
    FreeAndSave();
}

Renderer& Runtime::Draw() {
    DebugShapes shapes;
    if (showsDebugShapes) Local<Scene>().DrawDebug(shapes);
    // `Draw` can be called without a frame before it, so it brings the layout up to date itself.
    Interface().LayOutChanges();
    auto& renderer = Local<Renderer>();
    renderer.DrawFrame(shapes, [](Painter& painter) { Interface().Draw(painter); });
    return renderer;
}

void Runtime::SetFocus(bool focused) {
    // `exchange` stores the new state and returns the old one, so a repeated report does nothing.
    if (std::exchange(Device().hasFocus, focused) == focused) return;
    if (!focused) Input().CancelTouches();
    Local<Scene>().NotifyFocus(focused);
    if (!focused) Prefs().Save();
}

void Runtime::SetInBackground(bool inBackground) {
    if (std::exchange(_inBackground, inBackground) == inBackground) return;
    Local<Scene>().NotifyBackground(inBackground);
    // A phone may end the process without another frame.
    Prefs().Save();
    Prefs().Commit();
}

void Runtime::StartServices(const RuntimeOptions& options) {
    // What is made first goes last: anything may log, save or look at the clock on its way out.
    _store.Make<LogHub>().onLine.Connect(options.logSink ? options.logSink : Log::Print);
    if (!CreateFolder(options.dataFolder)) throw std::runtime_error("cannot use the data folder " + options.dataFolder);
    SeedRandomness(options.seed);
    _store.Make<FrameClock>();
    _store.Make<DeviceClock>(options.startUnixSeconds, options.timeZone);
    _store.Make<DeviceServices>(options.device, options.dataFolder);
    _store.Make<ScreenState>(options.screen);
    _store.Make<AssetLibrary>(AssetFolders(options.extraAssetFolders));
    // Needs the device services made above for its path, as `StorePreferences` below needs the
    // preferences.
    _store.Make<Preferences>(Device().DataPath(kPreferencesFile));
    _store.Make<StringTables>();
    _store.Make<Scene>();
    _store.Make<Scheduler>();
    StorePreferences(options.preferences);
    Font::Default(); // if it is missing, that ends the start rather than spoiling every frame
}

void Runtime::StepPhysics() {
    // Physics moves in fixed steps, and what is left over carries into the next frame. If a step
    // were 0.02 s, 0.05 s would give two steps and leave 0.01 s, a `stepFraction` of 0.5; a very
    // short frame may take no step at all.
    for (_unsteppedSeconds += Clock().Delta(); _unsteppedSeconds >= FrameClock::kPhysicsStepSeconds;
         _unsteppedSeconds -= FrameClock::kPhysicsStepSeconds) {
        Local<Scene>().StepComponents();
        Physics().Step();
        Local<Scheduler>().ResumeAfterPhysicsStep();
    }
    Physics().stepFraction = static_cast<float>(_unsteppedSeconds / FrameClock::kPhysicsStepSeconds);
}

void Runtime::TearDown() {
    // Objects go before the scheduler is cleared and the preferences are saved, so what they do on
    // the way out is still covered.
    Local<Scene>().DestroyObjects(Scene::Keep::Nothing);
    Local<Scheduler>().Clear();
    Prefs().Save();
    FreeAndSave();
}

} // namespace Quillmere
