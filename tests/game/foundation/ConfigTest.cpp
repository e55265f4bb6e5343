/*
 * Checks the configuration from single values up to the store that layers defaults, cache and
 * remote answer. The ConfigValues tests hand JSON straight to the readers and to Validate(). The
 * ConfigStore tests run a whole game: they prepare a cache file and a scripted online answer,
 * start the game, step it until the load is done and then read through ConfigAccess or Store().
 * OtherBackEnd swaps the script for a local HTTP server. Cache, script and options have to be in
 * place before the start, because the load begins there.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/foundation/config/GameConfigManager.h"
#include "game/foundation/config/RemoteConfigService.h"
#include "game/foundation/config/Validation.h"
#include "support/FakeOnline.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace Quillmere::Config {
namespace {

using namespace Keys;

// Unwraps the parse result at once, so the literals passed in have to be valid JSON.
Json Parsed(std::string_view text) {
    return Json::Parse(text).value();
}

class ConfigValues : public EngineTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(ConfigValues, ReadersConvertWhatTheyCanAndFallBackOtherwise) {
    // The columns are the stored JSON, the int read and the float read; -9 is the fallback given
    // to both readers, so -9 means the value was refused. Halves in numbers round to the even
    // neighbour (2.5 gives 2, 3.5 gives 4), while numbers in text are rounded down ("7.9" gives 7,
    // "-0.5" gives -1). 4294967296 is too big for an int but fits a float, and null counts as 0,
    // not as missing.
    const std::tuple<const char*, int, float> cases[] = {
        {"2.5", 2, 2.5f},
        {"3.5", 4, 3.5f},
        {R"("7.9")", 7, 7.9f},
        {R"("-0.5")", -1, -0.5f},
        {R"(" 12 ")", 12, 12},
        {R"("1e3")", 1000, 1000},
        {"true", 1, 1},
        {"null", 0, 0},
        {"4294967296", -9, 4294967296.f},
        {"1e300", -9, -9},
        {R"("word")", -9, -9},
        {R"("1,5")", -9, -9},
        {"[1]", -9, -9},
        {R"({"left":1})", -9, -9},
    };
    for (const auto& [text, asInt, asFloat] : cases) {
        const Json values = Json::Object({{"key", Parsed(text)}});
        EXPECT_EQ(ConfigUtils::GetInt(values, "key", -9), asInt) << text;
        EXPECT_EQ(ConfigUtils::GetFloat(values, "key", -9), asFloat) << text;
    }
    EXPECT_EQ(ConfigAccess::GetInt(kStartHour, 5), 5) << "there is no store";
}

// "1,5" is refused under the locale of the table above and becomes 1.5 here, while the decimal
// point keeps working. The fixture has already started the engine, so the new locale needs a
// Restart() to take effect.
TEST_F(ConfigValues, ADeviceThatWritesADecimalCommaReadsBothMarks) {
    options.runtime.device.locale = "es-ES";
    Restart();
    const Json values = Parsed(R"({"comma": "1,5", "point": "2.5"})");
    EXPECT_EQ(ConfigUtils::GetFloat(values, "comma", 0), 1.5f);
    EXPECT_EQ(ConfigUtils::GetFloat(values, "point", 0), 2.5f);
}

TEST_F(ConfigValues, APartialLayerKeepsOnlyItsKnownKeysAndACompleteOneIsFilled) {
    // Without the game speed the layer counts as partial: unknown keys are dropped and missing
    // ones are not filled in, except for the spawn chance, which appears as 0.
    Json layer = Parsed(R"({"congestion.penalty": 3, "accidents.enabled": 0, "mode_zen_disable_timers": 0})");
    EXPECT_EQ(Validate(layer), Parsed(R"({"congestion.penalty": 3, "specials.spawn_chance": 0})"));

    // Adding the game speed makes the same layer count as complete, so absent keys now get their
    // defaults, such as 8 for the start hour. The traffic light switch and the lane delays stay
    // absent even then.
    layer.Set(kGameSpeed, 1.5);
    const Json filled = Validate(layer);
    EXPECT_EQ(filled[kStartHour], 8);
    EXPECT_EQ(filled[kBalanceCap], 99999999);
    EXPECT_EQ(filled[kDailyGamesStep], 5);
    EXPECT_FALSE(filled.Find(kLightsEnabled));
    EXPECT_FALSE(filled.Find(kLaneDelayMinMs));
}

TEST_F(ConfigValues, ValidationLimitsAndOrdersValues) {
    // Each row holds a layer, the key to look up and the JSON expected there, where null means the
    // key was dropped. Out of range numbers move to the nearest limit (hour 25 becomes 23), but
    // unreadable ones take the default ("noon" becomes 8). A negative spawn chance gives way to
    // the older spawn rate. For the extra delay a maximum below the minimum is raised to it. For
    // lanes it is the minimum that yields: lane "0" is read as left, and its 3000 drops to the
    // left maximum of 1000.
    const std::tuple<const char*, std::string_view, const char*> cases[] = {
        {R"({"rc_game_start_hour": 25})", kStartHour, "23"},
        {R"({"rc_game_start_hour": "noon"})", kStartHour, "8"},
        {R"({"congestion.counter_seconds": 0})", kCongestionCounterSeconds, "1"},
        {R"({"congestion.enabled": 7})", kCongestionEnabled, "1"},
        {R"({"specials.spawn_chance": -1, "specials.spawn_rate": 0.3})", kSpecialsSpawnChance, "0.3"},
        {R"({"specials.spawn_chance": 1.7})", kSpecialsSpawnChance, "1"},
        {R"({"specials.ahead_reduction_sec_per_vehicle": 0})", kSpecialsAheadReduction, "null"},
        {R"({"extra_vehicle_delay_min": 2, "extra_vehicle_delay_max": 0.5})", kExtraVehicleDelayMax, "2"},
        {R"({"missions.daily.count": 25})", kDailyMissionCount, "25"},
        {R"({"spawn.per_lane.delay_min_ms": [1, 2, 3]})", kLaneDelayMinMs, "null"},
        {R"({"spawn.per_lane.delay_min_ms": "{\"0\": 3000, \"center\": -5}",
             "spawn.per_lane.delay_max_ms": {"left": 1000, "right": 900}})",
         kLaneDelayMinMs, R"({"left": 1000, "center": 0})"},
    };
    for (const auto& [layer, key, expected] : cases) EXPECT_EQ(Validate(Parsed(layer))[key], Parsed(expected)) << layer;
}

// The initialiser of `online` puts the scripted service into `options` when the fixture is built,
// so each test can change the script before it starts the game.
class ConfigStore : public GameTest {
protected:
    // Needs a started game, since the instance is dereferenced as it comes. Fetch it anew after
    // another start instead of keeping the reference.
    static GameConfigManager& Store() { return *GameConfigManager::Instance(); }
    std::string CachePath() const { return dataFolder.Path() + "/remote_config_cache.json"; }
    void WriteCache(std::string_view text) const { ASSERT_TRUE(WriteFileAtomically(CachePath(), text)); }
    // The limit of 8 seconds leaves room for the seven after which the load itself gives up.
    void StartAndLoad() {
        Start();
        ASSERT_TRUE(StepUntil([] { return Store().EnsureTask().IsDone(); }, 8));
    }
    // Announces the menu scene without loading it, then gives the fetch 0.2 seconds to go out. The
    // result is a difference, so the fetch made at start-up does not count.
    int FetchesOnOpeningTheMenu() {
        const int before = online->calls["FetchConfig"];
        Scenes().onLoaded.Emit("MainMenu");
        Step(0.2);
        return online->calls["FetchConfig"] - before;
    }

    std::shared_ptr<FakeOnline::Script> online = FakeOnline::Install(options.online);
};

TEST_F(ConfigStore, TheShippedConfigurationBringsTrafficAndEmergencies) {
    // Takes out the scripted service that the fixture installed, so the values do not come from a
    // test script.
    options.online = {};
    StartAndLoad();
    EXPECT_GT(ConfigAccess::GetFloat(kSpecialsSpawnChance, 0), 0);
    EXPECT_TRUE(ConfigAccess::GetBool(kLightsInNoRush, false));
    for (const auto key : {kLaneDelayMinMs, kLaneDelayMaxMs}) EXPECT_EQ(Store().Values()[key].GetMembers().size(), 3U);
}

TEST_F(ConfigStore, DefaultsCacheAndRemoteApplyInOrderAndTheResultIsCached) {
    WriteCache(R"({"congestion.penalty": 2, "rc_game_start_hour": 20, "_version": "old"})");
    online->config = {"new", Parsed(R"({"congestion.penalty": 3})")};
    // Start() alone, without waiting for the load: the cache is applied during the start, so
    // version "old" and penalty 2 can be seen before the remote answer. The listener below is
    // connected in that gap and hears the remote layer alone.
    Start();
    EXPECT_EQ(Store().CurrentVersion(), "old");
    EXPECT_EQ(ConfigAccess::GetInt(kCongestionPenalty, 0), 2);
    std::vector<std::string> heard;
    ConfigAccess::SubscribeUpdated(Store(), [&](const Json& values, const auto& version, const auto& source) {
        heard.push_back(fmt::format("{} {} {}", source, version, values[kCongestionPenalty].Dump()));
    });

    Step(0.5);
    EXPECT_EQ(heard, std::vector<std::string>{"remote new 3"});
    // The origin of a key is the last layer that set it: the game speed is in neither cache nor
    // answer, the hour is only in the cache, and the penalty is in both, where remote wins.
    const auto origins = Store().GetOriginsSnapshot();
    EXPECT_EQ(origins.find(kGameSpeed)->second, "defaults");
    EXPECT_EQ(origins.find(kStartHour)->second, "cache");
    EXPECT_EQ(origins.find(kCongestionPenalty)->second, "remote");
    EXPECT_EQ(Parsed(ReadFile(CachePath()).value()), Store().Values());
    // The event counts all members of the merged values, not just the one that the answer altered.
    EXPECT_EQ(Events("config_applied").at(0)["changed_keys"], Store().Values().GetMembers().size());
}

TEST_F(ConfigStore, RemoteValuesKeepTheirExactKind) {
    // One key carries each remote value in turn, next to what the store should hold. Numbers in
    // text become numbers, truth values become 1 or 0, and an object is kept as its JSON text.
    // 16777217 is 2^24 + 1, which a float cannot hold, so it would come back changed if it passed
    // through one. In the second group {} means that the key is absent.
    const std::pair<Json, Json> cases[] = {
        {99999999, 99999999},
        {"16777217", 16777217},
        {"12.0", 12},
        {0.25, 0.25},
        {"TRUE", 1},
        {false, 0},
        {"word", "word"},
        {5e9, 5e9},
        {Parsed(R"({"a": 1})"), R"({"a":1})"},
        // Left out:
        {"", {}},
        {nullptr, {}},
        {"NaN", {}},
        {"-Infinity", {}},
        {"1e999", {}},
        {1e300, {}},
        {std::string(1 << 20, '['), {}},
    };
    for (const auto& [remote, stored] : cases) {
        online->config = {"v", Json::Object({{std::string(kLightsSchedule), remote}})};
        StartAndLoad();
        EXPECT_EQ(Store().Values()[kLightsSchedule], stored) << remote.Dump().substr(0, 20);
        // Checked apart from the value, so that equal numbers of different kinds would still be
        // told apart.
        EXPECT_EQ(Store().Values()[kLightsSchedule].GetKind(), stored.GetKind());
        // Without this the next round would start from this round's cached value, and the rows
        // that expect nothing would find it.
        Call("GameConfigManager.ClearCache");
    }
}

TEST_F(ConfigStore, AnUnusableCacheOrAnswerIsPassedOver) {
    online->config = {"v", Parsed("[1]")};
    // Well-formed JSON of just over 4 MiB, so it is refused for its size alone. Had it been read,
    // the hour would be 3 and not the default 8.
    const std::string huge = R"({"rc_game_start_hour": 3, "x": ")" + std::string(4 << 20, 'x') + "\"}";
    for (const std::string& text : {std::string(), std::string(R"({"rc_game_start_hour": 3)"), std::string("[3]"),
                                    std::string(100'000, '['), huge}) {
        WriteCache(text);
        StartAndLoad();
        EXPECT_EQ(Store().CurrentVersion(), "defaults");
        EXPECT_EQ(ConfigAccess::GetInt(kStartHour, 0), 8);
    }
}

TEST_F(ConfigStore, OnlyThePlaceholderDelaysOfACacheAreIgnored) {
    // Delays of 2000 to 4000 in all three lanes are taken for placeholders and dropped. Raising a
    // single maximum to 4500 is enough for the whole table to be kept.
    for (const auto& [rightMax, kept] : {std::pair{4000, false}, {4500, true}}) {
        WriteCache(fmt::format(R"({{"spawn.per_lane.delay_min_ms": {{"left": 2000, "center": 2000, "right": 2000}},
            "spawn.per_lane.delay_max_ms": {{"left": 4000, "center": 4000, "right": {}}}}})",
                               rightMax));
        Start();
        EXPECT_EQ(Store().Values()[kLaneDelayMinMs]["left"] == 2000, kept);
    }
}

TEST_F(ConfigStore, AFailedWriteLeavesTheOldCacheWhole) {
    const std::string old = R"({"rc_game_start_hour": 20})";
    WriteCache(old);
    // A folder stands where the draft file would go, so the cache cannot be replaced. The answer
    // still applies in memory (21) and the refresh is still stamped, while the file keeps 20.
    ASSERT_TRUE(CreateFolder(CachePath() + ".new")); // blocks the draft
    online->config = {"new", Parsed(R"({"rc_game_start_hour": 21})")};
    StartAndLoad();
    EXPECT_EQ(ConfigAccess::GetInt(kStartHour, 0), 21);
    EXPECT_EQ(ReadFile(CachePath()), old);
    EXPECT_TRUE(GameConfigManager::LastRemoteRefreshUtc());
}

TEST_F(ConfigStore, TheLoadGivesUpAfterSevenRealSecondsAndALateFailureIsHarmless) {
    online->delaySeconds["FetchConfig"] = 10;
    online->Fail("FetchConfig", "network");
    Start();
    // Game time stands still from here, so a limit counted in game time would never run out. The
    // load is pending at 6.9 seconds and done at 7.2, and it counts as a success although nothing
    // arrived.
    Clock().SetTimeScale(0);
    Step(6.9);
    EXPECT_FALSE(Store().EnsureTask().IsDone());
    Step(0.3);
    EXPECT_TRUE(Store().EnsureTask().Succeeded());
    // Carries the run to 11.2 seconds, past the failure due at 10, which must leave neither a
    // cache file nor a refresh stamp.
    Step(4);
    EXPECT_FALSE(FileExists(CachePath()));
    EXPECT_FALSE(GameConfigManager::LastRemoteRefreshUtc());
}

/// A back end other than ours, which signs anybody in and serves one configuration, in its own time.
class OtherBackEnd : public ConfigStore {
protected:
    // Members are destroyed after this body, so the game ends while its server is still there to
    // answer.
    ~OtherBackEnd() override { Quit(); }

    // Quits the running game first, because emplace() destroys the server it may be talking to.
    // The online options are then replaced as a whole, which also removes the scripted service.
    // Requests other than sign-in and configuration get a 404.
    void StartAgainst(std::string config, double delaySeconds = 0) {
        Quit();
        server.emplace([config = std::move(config), delaySeconds](std::string_view request) -> LoopbackServer::Answer {
            if (request.starts_with("POST /v1/players"))
                return {fmt::format(R"({{"playerId": "7", "token": "{}"}})", std::string(64, 'a'))};
            if (request.starts_with("GET /v1/config")) return {config, 200, delaySeconds};
            return {R"({"error": "No such call"})", 404};
        });
        options.online = {.serverUrl = server->Url()};
        StartAndLoad();
    }

    std::optional<LoopbackServer> server;
};

TEST_F(OtherBackEnd, AnAnswerWithoutAHashIsVersionedByItsTime) {
    // A hash that is missing, empty or null has to lead to the same result: a version made of
    // digits only.
    for (const char* hash : {"", R"("hash": "",)", R"("hash": null,)"}) {
        SCOPED_TRACE(hash);
        StartAgainst(fmt::format(R"({{{} "values": {{"rc_game_start_hour": 21}}}})", hash));
        EXPECT_EQ(ConfigAccess::GetInt(kStartHour, 0), 21);
        EXPECT_THAT(Store().CurrentVersion(), testing::MatchesRegex("[0-9]+"));
        EXPECT_EQ(Events("config_applied").size(), 1U);
        Call("GameConfigManager.ClearCache");
    }
}

TEST_F(OtherBackEnd, AnAnswerSlowerThanOtherCallsIsStillTakenWithinTheFetchsWait) {
    // 6.5 seconds is just inside the seven that the load waits.
    StartAgainst(R"({"hash": "late", "values": {"rc_game_start_hour": 21}})", 6.5);
    EXPECT_EQ(Store().CurrentVersion(), "late");
    EXPECT_EQ(ConfigAccess::GetInt(kStartHour, 0), 21);
}

TEST_F(ConfigStore, TheMenuFetchesAgainAfterAnHourOrWithoutAValidStamp) {
    online->config.hash = "v";
    StartAndLoad();
    // The load stamped the refresh at the start time, so 59 minutes later it is still fresh, and
    // one second past the hour it is not.
    WallClock().Set(kStartTime + 59 * 60);
    EXPECT_EQ(FetchesOnOpeningTheMenu(), 0);
    WallClock().Set(kStartTime + 60 * 60 + 1);
    EXPECT_EQ(FetchesOnOpeningTheMenu(), 1);
    // Not a number, empty, negative, the largest signed 64-bit value and one beyond it: none may
    // hold back the fetch or be taken for a recent refresh.
    for (const char* stamp : {"yesterday", "", "-5", "9223372036854775807", "99999999999999999999"}) {
        Prefs().SetString(GameConfigManager::LastRefreshKey, stamp);
        EXPECT_EQ(FetchesOnOpeningTheMenu(), 1) << stamp;
    }
}

TEST_F(ConfigStore, TheOlderServiceLimitsEverythingAndKnowsFewerKeys) {
    StartAndLoad();
    // Written after the load, so the store has not taken it in and the older service is the one to
    // read it.
    WriteCache(R"({"missions.daily.count": 25, "economy.hourly.amount": "7.5"})");
    online->config = {"v2", Parsed(R"({"economy.daily.streak_max": 50, "missions.weekly.count": 9,
                                       "traffic_lights.enabled": true})")};
    const auto service = RemoteConfigService::Ensure();
    EXPECT_EQ(service->CurrentVersion(), "0");
    const Task<> load = service->EnsureInitializedAndFetchAsync();
    // The answer is still on its way, so these come from cache and defaults. The daily count of
    // 25, which Validate() lets through, is limited to 10 here, and the daily games step defaults
    // to 3 instead of 5.
    EXPECT_EQ(service->GetInt(kDailyMissionCount, 0), 10);
    EXPECT_EQ(service->GetInt(kHourlyAmount, 0), 10);
    EXPECT_EQ(service->GetInt(kDailyGamesStep, 0), 3);
    // A forced refresh during a running load joins it and returns the same task.
    EXPECT_EQ(service->ForceRefreshAsync(true), load);
    // The file written above is gone by now and returns once the answer has been taken.
    EXPECT_FALSE(FileExists(CachePath()));

    Step(0.5);
    EXPECT_EQ(service->CurrentVersion(), "v2");
    EXPECT_EQ(service->GetInt(kDailyStreakMax, 0), 30);
    EXPECT_EQ(service->GetInt(kWeeklyMissionCount, 0), 2);
    // The answer did contain this key, but the older service does not know it and drops it.
    EXPECT_FALSE(service->Values().Find(kLightsEnabled));
    EXPECT_TRUE(FileExists(CachePath()));
    EXPECT_TRUE(Events("config_applied").empty());
}

} // namespace
} // namespace Quillmere::Config
