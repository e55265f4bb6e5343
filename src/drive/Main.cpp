/*
 * Runs the game as a command-line tool that a person or another program can steer through standard
 * input and output. The declared options write straight into one options object, from which the
 * driver is then built. After that, each input line is carried out in order and answered with one
 * line, until the input ends and the driver goes with it.
 */
#include <iostream>

#include "drive/Console.h"
#include "drive/Driver.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

using namespace Quillmere;

namespace {

constexpr int kLargestSidePixels = 8192;

/// Two numbers of pixels with a separator between them.
bool ReadPixels(const std::string& text, char separator, int smallest, float& first, float& second) {
    // "1080x1920" gives two pieces. Without the separator the single piece serves as both front
    // and back, and the count below refuses it. An unreadable number becomes -1, which is under
    // either minimum in use. The outputs are written even when the result is false.
    const std::vector<std::string> pieces = Split(text, separator);
    const int a = ParseInt(pieces.front()).value_or(-1);
    const int b = ParseInt(pieces.back()).value_or(-1);
    first = static_cast<float>(a);
    second = static_cast<float>(b);
    return pieces.size() == 2 && std::min(a, b) >= smallest && std::max(a, b) <= kLargestSidePixels;
}

bool ReadPreference(const std::string& text, Json::Members& preferences) {
    // The first equals sign splits the text, so the value may contain more of them. The value must
    // be JSON: in `a=1` it is a number, while a string needs its quotes. Nothing is stored when it
    // does not parse.
    const std::size_t equals = text.find('=');
    const auto value = equals == std::string::npos ? std::nullopt : Json::Parse(text.substr(equals + 1));
    if (value) preferences.emplace_back(text.substr(0, equals), *value);
    return value.has_value();
}

// The callbacks keep references to the options, which must therefore outlive the command line
// object.
void DeclareDeviceOptions(CommandLine& line, RuntimeOptions& runtime) {
    line.Option("--data", "DIR", "data folder (default: a new temporary one)", runtime.dataFolder);
    line.Option("--seed", "N", "all randomness (default 1)",
                [&](const std::string& text) { return (runtime.seed = ParseInteger(text)).has_value(); });
    line.Option("--size", "WxH", "screen in pixels (default 1080x1920)", [&](const std::string& text) {
        // A screen needs at least one pixel each way, whereas an inset below may be 0.
        return ReadPixels(text, 'x', 1, runtime.screen.size.x, runtime.screen.size.y);
    });
    line.Option("--insets", "T,B", "safe-area insets at the top and bottom, in pixels", [&](const std::string& text) {
        return ReadPixels(text, ',', 0, runtime.screen.topInset, runtime.screen.bottomInset);
    });
    line.Option("--now", "UNIX_SECONDS", "wall clock at start; the zone comes from TZ",
                [&](const std::string& text) { return (runtime.startUnixSeconds = ParseInteger(text)).has_value(); });
    line.Option("--locale", "CODE", "the device's language (default en-US)", runtime.device.locale);
    line.Option("--pref", "KEY=JSON", "store a preference before start; may be repeated",
                [&](const std::string& text) { return ReadPreference(text, runtime.preferences); });
}

void DeclareGameOptions(CommandLine& line, DriverOptions& options) {
    line.Option("--remote-config", "FILE", "a JSON object to serve as the remote configuration",
                [&](const std::string& path) {
                    options.online.remoteConfig = Json::Parse(ReadFile(path).value_or(""));
                    // Valid JSON is not enough: an array or a bare number is refused too.
                    return options.online.remoteConfig && options.online.remoteConfig->IsObject();
                });
    line.Option("--server", "URL", "use that server in place of the embedded back end", options.online.serverUrl);
    line.Option("--scene", "NAME", "the first scene (default MainMenu)", options.runtime.firstScene);
    line.Option("--mode", "NAME", "select this game mode before the first scene", options.mode);
}

} // namespace

int main(int argc, char** argv) {
    DriverOptions options;
    CommandLine line("quillmere-drive",
                     "Plays the game without a screen: one command a line in, one line of JSON out.");
    DeclareDeviceOptions(line, options.runtime);
    DeclareGameOptions(line, options);

    return line.Run(argc, argv, [&] {
        // The driver is built inside the callback because the options have their final values only
        // once the arguments are read.
        Driver driver(options);
        for (std::string command; std::getline(std::cin, command);) {
            // The flush lets a program at the other end of a pipe wait for each reply before it
            // sends the next command.
            std::cout << RunConsoleCommand(driver, command).Dump() << '\n' << std::flush;
        }
    });
}
