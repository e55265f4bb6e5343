/*
 * Loads the same three layers as the game's own store, but through ValidateStrictly, which
 * converts and limits the values and fills missing ones from its rules. Each layer is therefore
 * complete and also covers keys that its source lacks. Remote values are filtered before
 * validation, and an answer with nothing known in it changes neither the values nor the cache.
 */
#include "game/foundation/config/RemoteConfigService.h"

#include <algorithm>

#include "engine/scene/Scheduler.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/config/ConfigUtils.h"
#include "game/foundation/config/RemoteConfigDefaults.h"
#include "game/foundation/config/RemoteFetch.h"
#include "game/foundation/config/Validation.h"

namespace Quillmere {

using namespace Config;

namespace {

constexpr float kFetchTimeoutSeconds = 6;

bool IsTakenFromDefaults(std::string_view key) {
    // The mode switches are held back even when the file has them, so the rules supply them: 1 for
    // arcade, 0 for tutorial and no rush.
    const bool isModeSwitch =
        key == Keys::kSpecialsInArcade || key == Keys::kSpecialsInTutorial || key == Keys::kSpecialsInNoRush;
    return key.starts_with("spawn.") || key.starts_with("congestion.") || key.starts_with("economy.") ||
           (key.starts_with("specials.") && !isModeSwitch);
}

Json KnownRemoteValues(const Json& values) {
    Json::Members known = values.GetMembers();
    std::erase_if(known, [](const auto& member) {
        // Mission settings from the server are dropped here although strict validation knows their
        // keys, so they get the rules' fallbacks.
        return member.first.starts_with("missions.") || !IsStrictlyValidated(member.first);
    });
    Json result = Json::Object(std::move(known));
    // The chance wins when both came. With the rate gone, a chance that does not read as a number
    // ends as 0 instead of the rate.
    if (result.Find(Keys::kSpecialsSpawnChance)) result.Remove(Keys::kSpecialsSpawnRate);
    return result;
}

void LogProblem(const RemoteAnswer& answer) {
    using enum RemoteAnswer::Outcome;
    switch (answer.outcome) {
        case Received: break;
        case TimedOut: Log::Warning("[RC] Timeout esperando Remote Config"); break;
        case Malformed: Log::Warning("[RC] Error procesando respuesta RC: {}", answer.problem); break;
        case NoServices:
        case Refused: Log::Warning("[RC] Fetch remoto falló: {}", answer.problem); break;
    }
}

} // namespace

float RemoteConfigService::GetFloat(std::string_view key, float fallback) const {
    return ConfigUtils::GetRegionalFloat(Values(), key, fallback);
}

int RemoteConfigService::GetInt(std::string_view key, int fallback) const {
    return ConfigUtils::GetWholeInt(Values(), key, fallback);
}

Task<> RemoteConfigService::ForceRefreshAsync(bool clearCache) {
    // A load that is already running is joined, so this starts a new fetch only when none is under
    // way.
    if (clearCache) DeleteCache();
    return EnsureInitializedAndFetchAsync();
}

Task<> RemoteConfigService::Load() {
    // Applied even when the file cannot be read, because validation turns an empty layer into a
    // full set of fallbacks.
    Apply(Source::Defaults, ValidateStrictly(RemoteConfigLocalLoader::LoadLayer(IsTakenFromDefaults)));
    if (const auto cache = LoadCache()) Apply(Source::Cache, ValidateStrictly(*cache));
    co_await Delay(0);

    const RemoteAnswer answer = co_await FetchRemote(kFetchTimeoutSeconds);
    LogProblem(answer);
    const Json remote = KnownRemoteValues(answer.values);
    // Tested before validation, whose result is never empty.
    if (remote.GetMembers().empty()) co_return;
    Apply(Source::Remote, ValidateStrictly(remote));
    SaveCache();
}

void RemoteConfigService::LogChanges(Source /*source*/, const std::string& name,
                                     const std::vector<Change>& changes) const {
    // Apply has already set the version, so the one logged belongs to the new layer.
    for (const Change& change : changes)
        Log::Info("[RC] {} v{} changed {}: {} -> {}", name, CurrentVersion(), change.key, change.before, change.after);
}

} // namespace Quillmere
