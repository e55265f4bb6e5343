// What the game reads as it starts. The first line says where the rest goes: "cache" for the configuration's cache
// file, "remote" for the remote values, and anything else is the key of a stored record. The game then has to play.

#include "Fuzz.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"

namespace Quillmere {
namespace {

void TapThrough(Driver& driver, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (Driver::Locate(path)) driver.Tap(path);
    }
}

} // namespace

void Fuzz(std::string_view input) {
    const TemporaryFolder data;
    DriverOptions options{.mode = "Arcade"};
    options.runtime.dataFolder = data.Path();
    options.runtime.startUnixSeconds = 1749902400;
    options.runtime.preferences = {{"player_name", "Ana"}, {"economy_brevins_balance", 900}};

    const std::string place = TakeLine(input);
    const Json parsed = Json::Parse(input).value_or(Json());
    if (place == "cache") {
        WriteFileAtomically(data.Path() + "/remote_config_cache.json", input);
    } else if (place == "remote") {
        options.online.remoteConfig = parsed;
    } else {
        options.runtime.preferences.emplace_back(place, parsed.IsNumber() ? parsed : Json(input));
    }

    Driver driver(options);
    driver.Step(0.1);
    TapThrough(driver, {"ShopButton", "ClaimDailyButton", "CloseButton", "CloseShopIcon", "ProfileButton"});
    Scenes().Load("SampleScene");
    driver.Step(1);
    driver.Quit();
    for (const Driver::LogLine& line : driver.log) Check(line.level != LogLevel::Exception, line.text);
}

} // namespace Quillmere
