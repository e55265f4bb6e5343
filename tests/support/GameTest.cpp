/*
 * Takes a test's game from its options through start, play and quit. `Start` builds a new driver
 * from `options`, and `Quit` turns exceptions left in the log into test failures before it drops
 * the driver. The data folder and the options outlive the driver, which is what makes a restart
 * meaningful. Stepping, tapping and reading the log need a driver, so they come between `Start`
 * and `Quit`.
 */
#include "support/GameTest.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/Files.h"

namespace Quillmere {

GameTest::GameTest() {
    options.runtime.dataFolder = dataFolder.Path();
    options.runtime.extraAssetFolders = {SharedFolder("test-assets")};
    options.runtime.startUnixSeconds = kStartTime;
    options.runtime.timeZone = [](std::int64_t) { return 0; };
}

GameTest::~GameTest() {
    Quit();
}

void GameTest::Start(std::string_view scene) {
    Quit();
    options.runtime.firstScene = scene;
    driver = std::make_unique<Driver>(options);
    // Presets count for one start. Kept, they would overwrite at a restart what the game itself
    // had saved since.
    options.runtime.preferences.clear();
}

void GameTest::Quit() {
    if (!driver) return;
    driver->Quit();
    // Read after the driver has quit, so exceptions logged on the way out count as well.
    for (const std::string& text : TakeLog(LogLevel::Exception)) ADD_FAILURE() << "The game logged: " << text;
    driver.reset();
}

void GameTest::Restart() {
    // Passes a copy, because `Start` assigns to the same field that the argument comes from.
    Start(std::string(options.runtime.firstScene));
}

void GameTest::Preset(std::string key, Json value) {
    options.runtime.preferences.emplace_back(std::move(key), std::move(value));
}

bool GameTest::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is checked before each step and once after the last, so a `maxSeconds` of 0
    // checks it without stepping.
    for (int frames = RoundToInt(maxSeconds / Driver::kFrameSeconds); frames > 0; --frames) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void GameTest::TapOn(ObjectArg object) {
    driver->Tap(Driver::PointOfWorld(object->Position()));
}

std::string GameTest::TextOf(std::string_view path) {
    const auto element = Driver::Locate(path);
    return element ? element->text.value_or("") : "";
}

bool GameTest::ShowsText(std::string_view fragment) {
    return std::ranges::any_of(Interface().Report(), [&](const ElementReport& element) {
        return element.text && Contains(*element.text, fragment);
    });
}

std::vector<Json> GameTest::Events(std::string_view name) const {
    std::vector<Json> found;
    for (const Driver::Event& event : driver->events) {
        if (event.name == name) found.push_back(event.params);
    }
    return found;
}

std::vector<std::string> GameTest::TakeLog(LogLevel level) {
    std::vector<std::string> taken;
    // The predicate copies each matching line before it is erased, which keeps their order. What a
    // test takes here, `Quit` no longer finds.
    std::erase_if(driver->log, [&](const Driver::LogLine& line) {
        if (line.level == level) taken.push_back(line.text);
        return line.level == level;
    });
    return taken;
}

void GameTest::Call(std::string_view debugCommand) {
    EXPECT_TRUE(Local<ComponentRegistry>().RunCommand(debugCommand)) << "No command " << debugCommand;
}

EngineTest::EngineTest() {
    // Uses up `adjustGame`: a test that sets its own gets the game's hooks back unless it clears
    // them too.
    options.adjustGame = [](GameDefinition& game) { game = {}; };
}

void PrintTo(const Json& value, std::ostream* out) {
    *out << value.Dump();
}

void PrintTo(Vec2 value, std::ostream* out) {
    *out << fmt::format("({}, {})", value.x, value.y);
}

void PrintTo(Color value, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", value.r, value.g, value.b, value.a);
}

} // namespace Quillmere

#if __has_feature(address_sanitizer)
// The graphics driver keeps memory for the life of the process. Once it is unloaded, the leak check can no longer see
// the driver's pointers to that memory and would blame us for it; so nothing is ever unloaded.
extern "C" int dlclose(void* /*library*/) {
    // Zero reports success, so callers carry on as if the library were gone.
    return 0;
}
#endif
