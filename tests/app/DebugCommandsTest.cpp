/*
 * Runs the registered debug commands in the main menu and in a match, and draws a frame after
 * each. One test gives each command a fresh game, to show what it does alone; the other runs them
 * all in a single game, to show what they do to each other. The list comes from the running game,
 * so a new command is covered once it is registered.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/SceneNames.h"
#include "game/play/vehicles/VehicleController.h"
#include "support/GameTest.h"

namespace Quillmere {
namespace {

/// Takes the scene's name. The fixture fails on any exception that the game logs.
class DebugCommands : public GameTest, public testing::WithParamInterface<std::string_view> {
protected:
    /// In a match there is a vehicle at the line for the commands to work on.
    void StartAfresh() {
        Quit();
        // The counter gives each start a data folder of its own, so nothing a command has saved
        // reaches the next game.
        options.runtime.dataFolder = fmt::format("{}/{}", dataFolder.Path(), ++_runs);
        options.runtime.screen.size = {135, 240};
        options.mode = "Arcade";
        Start(GetParam());
        driver->GetRuntime().showsDebugShapes = true;
        if (GetParam() != kGameplayScene) return;
        const auto isAtLine = [](const VehicleController& vehicle) { return vehicle.isInCheckpoint; };
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(FindIf<VehicleController>(isAtLine)); }));
    }

    std::vector<std::string> AllCommands() {
        // The registry belongs to a running game, so one is started first. It is left running, and
        // the shared-game test goes on in it.
        StartAfresh();
        return Local<ComponentRegistry>().ListCommands();
    }

    void RunAndDraw(const std::string& command) {
        Call(command);
        Step(0.1);
        driver->Draw();
        // The forced crash has to log exactly one exception, and any other command none.
        const std::size_t intended = command == "CrashReporterStub.ForceCrash" ? 1 : 0;
        EXPECT_THAT(TakeLog(LogLevel::Exception), testing::SizeIs(intended)) << command;
    }

private:
    int _runs = 0;
};

INSTANTIATE_TEST_SUITE_P(Scenes, DebugCommands, testing::Values(kMainMenuScene, kGameplayScene),
                         [](const auto& scene) { return std::string(scene.param); });

TEST_P(DebugCommands, EachRunsInAFreshGame) {
    for (const std::string& command : AllCommands()) {
        SCOPED_TRACE(command);
        StartAfresh();
        RunAndDraw(command);
        Step(3); // for what it has left to happen later
        Quit();
    }
}

TEST_P(DebugCommands, AllRunInOneGameForwardsAndBackwards) {
    std::vector<std::string> commands = AllCommands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(std::ranges::adjacent_find(commands), commands.end()) << "a command is listed twice";

    for (const std::string& command : commands) RunAndDraw(command);
    // Backwards, neighbours meet in the opposite order: A B C is followed by C B A, so the last
    // command also runs twice in a row.
    std::ranges::reverse(commands);
    for (const std::string& command : commands) RunAndDraw(command);
    Step(30);
}

} // namespace
} // namespace Quillmere
