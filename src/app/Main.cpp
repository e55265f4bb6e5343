/*
 * Starts the game in a window from the command line. Defaults and the environment fill the options
 * first, then the parser may replace them, and only then does the callback open the window.
 */
#include <cstdlib>

#include "app/Definition.h"
#include "engine/core/CommandLine.h"
#include "engine/device/SystemDevice.h"
#include "engine/runtime/WindowHost.h"

using namespace Quillmere;

int main(int argc, char** argv) {
    RuntimeOptions runtime{.firstScene = "MainMenu"};
    // Info lines are dropped, so the terminal shows only the other levels.
    runtime.logSink = [](LogLevel level, const std::string& text) {
        if (level != LogLevel::Info) Log::Print(level, text);
    };
    OnlineOptions online;
    // Read before the command line is parsed, so that --server wins over the variable.
    if (const char* server = std::getenv("QUILLMERE_SERVER")) online.serverUrl = server;

    CommandLine options("quillmere",
                        "Run a road checkpoint: read the papers, then let each vehicle pass or report it.");
    options.Option("--data", "DIR", "keep progress here (default: the user's data folder)", runtime.dataFolder);
    options.Option("--server", "URL", "share the ranking through this server (or set QUILLMERE_SERVER)",
                   online.serverUrl);
    options.Answer("--version", "show the version", fmt::format("quillmere {}", DeviceServices::AppVersion()));

    return options.Run(argc, argv, [&] {
        // Filled in this late so that an empty folder means that none was given.
        if (runtime.dataFolder.empty()) runtime.dataFolder = UserDataFolder("quillmere");
        RunInWindow({.title = "Quillmere", .icon = "sprites/ui/app_icon.svg"}, runtime, DefineGame(online));
    });
}
