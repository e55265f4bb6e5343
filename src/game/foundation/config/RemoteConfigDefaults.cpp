/*
 * Reads the shipped defaults file and offers it in two forms: a typed record, and a layer keyed
 * for the configuration stores. Both go through ToRecord, so a member that is missing or has the
 * wrong type keeps the record's initial value. The layer takes only the game speed, start time and
 * mission fields from the record; other members come straight from the file when the caller's
 * filter wants them.
 */
#include "game/foundation/config/RemoteConfigDefaults.h"

#include "engine/scene/Assets.h"
#include "game/foundation/config/ConfigKeys.h"

namespace Quillmere::RemoteConfigLocalLoader {

namespace {

Json ReadResource() {
    return Json::Parse(Assets().ReadDataText(ResourcePath).value_or("")).value_or(Json());
}

RemoteConfigDefaults ToRecord(const Json& file) {
    // The field's current value is its own fallback, so these helpers must run on a freshly made
    // record.
    const auto readFloat = [&](std::string_view name, float& field) { field = file[name].AsFloat().value_or(field); };
    const auto readInt = [&](std::string_view name, int& field) { field = file[name].AsInt().value_or(field); };

    RemoteConfigDefaults record;
    readFloat("vehicle_spawn_delay_min", record.vehicle_spawn_delay_min);
    readFloat("vehicle_spawn_delay_max", record.vehicle_spawn_delay_max);
    readFloat("rc_game_speed", record.rc_game_speed);
    readInt("rc_game_start_hour", record.rc_game_start_hour);
    readInt("rc_game_start_minute", record.rc_game_start_minute);
    readInt("missions_daily_count", record.missions_daily_count);
    readInt("missions_weekly_count", record.missions_weekly_count);
    readInt("missions_monthly_count", record.missions_monthly_count);
    readFloat("missions_rewards_multiplier", record.missions_rewards_multiplier);
    record.specials_enabled = file["specials_enabled"].AsBool().value_or(record.specials_enabled);
    readFloat("specials_spawn_chance", record.specials_spawn_chance);
    readInt("specials_penalty", record.specials_penalty);
    for (const Json& name : file["specials_allowed_prefabs"].GetItems()) {
        // Items that are not texts are skipped, and the rest keep their order.
        if (name.IsText()) record.specials_allowed_prefabs.push_back(*name.AsText());
    }
    return record;
}

} // namespace

RemoteConfigDefaults Load() {
    return ToRecord(ReadResource());
}

Json LoadLayer(bool (*isWanted)(std::string_view key)) {
    using namespace Config::Keys;
    const Json file = ReadResource();
    Json layer = Json::Object();
    // Without a file the layer stays empty instead of carrying the record's values, so a caller
    // can tell the two cases apart. Load gives the initial values in the same case.
    if (!file.IsObject()) return layer;

    const RemoteConfigDefaults record = ToRecord(file);
    // These keys are set even when the file lacks them. Without a monthly mission count the layer
    // says 2, so the validation's own fallback of 1 is not used.
    layer.Set(kGameSpeed, record.rc_game_speed);
    layer.Set(kStartHour, record.rc_game_start_hour);
    layer.Set(kStartMinute, record.rc_game_start_minute);
    layer.Set(kDailyMissionCount, record.missions_daily_count);
    layer.Set(kWeeklyMissionCount, record.missions_weekly_count);
    layer.Set(kMonthlyMissionCount, record.missions_monthly_count);
    layer.Set(kMissionRewardMultiplier, record.missions_rewards_multiplier);
    for (const auto& [key, value] : file.GetMembers()) {
        // Runs after the typed fields, so a wanted member under the same key replaces the value
        // from the record.
        if (isWanted(key)) layer.Set(key, value);
    }
    return layer;
}

} // namespace Quillmere::RemoteConfigLocalLoader
