/*
 * Builds the game's tuning values from the shipped defaults, the cache file and a remote fetch, in
 * that order, and serves them through lenient readers. Every layer passes Validate before Apply
 * merges it, so a later layer replaces only the keys it carries. A successful fetch also writes
 * the cache and a time stamp in the preferences, which RefreshIfStaleAsync uses to decide whether
 * to fetch again. A fetch without values leaves the values, the cache and the stamp alone.
 */
#include "game/foundation/config/GameConfigManager.h"

#include "engine/Engine.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/config/RemoteConfigDefaults.h"
#include "game/foundation/config/RemoteFetch.h"
#include "game/foundation/config/Validation.h"
#include "game/foundation/services/TimeProvider.h"

namespace Quillmere::Config {

namespace Time = Services::Time;

namespace {

constexpr float kFetchTimeoutSeconds = 7;

// Filter for LoadLayer. Members with another prefix are skipped unless they belong to the typed
// record; Validate then fills the gaps from its rules, because the layer carries a game speed and
// so counts as complete.
bool IsTakenFromDefaults(std::string_view key) {
    return key.starts_with("spawn.") || key.starts_with("congestion.") || key.starts_with("traffic_lights.");
}

Json WithoutPlaceholderDelays(Json cache) {
    // Expects a validated cache, in which the lanes already go by their names. With both keys
    // removed, Apply leaves the delays from the defaults in place; a single lane with other delays
    // keeps the cached ones.
    if (LooksLikeFallback2000_4000(cache)) {
        cache.Remove(Keys::kLaneDelayMinMs);
        cache.Remove(Keys::kLaneDelayMaxMs);
    }
    return cache;
}

void LogProblem(const RemoteAnswer& answer) {
    using enum RemoteAnswer::Outcome;
    switch (answer.outcome) {
        // An answer can arrive and still hold no values, in which case only the last warning is
        // logged.
        case Received: break;
        case NoServices: Log::Warning("[CFG] Error obteniendo Remote Config: {}", answer.problem); break;
        case TimedOut: Log::Warning("[CFG] Timeout esperando Remote Config"); break;
        case Refused: Log::Warning("[CFG] Remote Config status: {}", answer.problem); break;
        case Malformed: Log::Error("[CFG] Error procesando Remote Config: {}", answer.problem); break;
    }
    Log::Warning("[CFG] No se recibió configuración remota");
}

} // namespace

float GameConfigManager::GetFloat(std::string_view key, float fallback) const {
    // Validate copies progression values unconverted, so a text or a boolean can still be stored
    // here and is converted on reading.
    return ConfigUtils::GetFloat(Values(), key, fallback);
}

int GameConfigManager::GetInt(std::string_view key, int fallback) const {
    return ConfigUtils::GetInt(Values(), key, fallback);
}

std::string GameConfigManager::GetString(std::string_view key, std::string_view fallback) const {
    return ConfigUtils::GetString(Values(), key, fallback);
}

Task<> GameConfigManager::Load() {
    const Json defaults = RemoteConfigLocalLoader::LoadLayer(IsTakenFromDefaults);
    // An unreadable defaults file gives an empty layer. Skipping it keeps the current values and
    // version and announces nothing.
    if (!defaults.GetMembers().empty()) Apply(Source::Defaults, Validate(defaults));
    // Validation has to come first, since the placeholder check looks lanes up by name only.
    if (const auto cache = LoadCache()) Apply(Source::Cache, WithoutPlaceholderDelays(Validate(*cache)));
    co_await Delay(0);
    co_await RefreshAsync();
}

Task<> GameConfigManager::RefreshAsync() {
    const RemoteAnswer answer = co_await FetchRemote(kFetchTimeoutSeconds);
    if (answer.values.GetMembers().empty()) {
        LogProblem(answer);
        co_return;
    }
    // Apply must precede SaveCache, which writes the merged values and the version that Apply has
    // just set.
    Apply(Source::Remote, Validate(answer.values));
    SaveCache();
    // Stamped only after a fetch that brought values, so a failed one is tried again at the next
    // staleness check.
    SetLastRemoteRefreshUtc(Time::UtcNowTicks());
    Analytics::Track(
        "config_applied",
        {{"source", "remote"}, {"version", CurrentVersion()}, {"changed_keys", Count(Values().GetMembers())}});
}

Task<> GameConfigManager::RefreshIfStaleAsync(int maxAgeSeconds) {
    const std::optional<std::int64_t> stamp = LastRemoteRefreshUtc();
    // Without a usable stamp the values count as stale. With a limit of 3600, a stamp 3599 seconds
    // old is kept and one of 3600 seconds leads to a fetch.
    if (!stamp || Time::UtcNowTicks() - *stamp >= maxAgeSeconds * Time::kTicksPerSecond) co_await RefreshAsync();
}

std::optional<std::int64_t> GameConfigManager::LastRemoteRefreshUtc() {
    const std::optional<std::int64_t> ticks = ParseInteger(Prefs().GetString(LastRefreshKey));
    // A damaged text or an impossible tick count reads as never refreshed, so UtcFromTicks in
    // LogCurrentConfig gets valid counts only.
    return ticks && Time::IsValidTickCount(*ticks) ? ticks : std::nullopt;
}

void GameConfigManager::SetLastRemoteRefreshUtc(std::optional<std::int64_t> ticks) {
    // Nothing does not clear the stamp; the earlier one stays.
    if (!ticks) return;
    Prefs().SetString(LastRefreshKey, std::to_string(*ticks));
    Prefs().Save();
}

void GameConfigManager::LogChanges(Source source, const std::string& name, const std::vector<Change>& changes) const {
    // Apply calls this after merging, so the count covers all layers so far and not just this one.
    Log::Info("[CFG] {} valores aplicados desde {}", Values().GetMembers().size(), name);
    if (source != Source::Remote || changes.empty()) return;
    std::string lines;
    for (const Change& change : changes)
        lines += fmt::format("\n  {}: {} → {}", change.key, change.before, change.after);
    Log::Info("[CFG] Cambios desde {}:{}", name, lines);
}

void GameConfigManager::ClearCache() {
    // Only the file goes. The values in memory and the refresh stamp stay as they are.
    if (const auto problem = DeleteCache()) {
        Log::Warning("[CFG] No se pudo eliminar cache: {}", *problem);
    } else {
        Log::Info("[CFG] Cache eliminado");
    }
}

void GameConfigManager::LogCurrentConfig() const {
    Log::Info("[CFG] === Configuración Actual ===");
    // Apply writes a value and its origin together, so walking the origins reaches every value,
    // sorted by key.
    for (const auto& [key, origin] : GetOriginsSnapshot())
        Log::Info("  {} = {} (desde: {})", key, GetString(key, ""), origin);
    Log::Info("[CFG] Versión: {}", CurrentVersion());
    const std::optional<std::int64_t> stamp = LastRemoteRefreshUtc();
    Log::Info("[CFG] Último refresh: {}", stamp ? Time::UtcFromTicks(*stamp).Format("yyyy-MM-dd HH:mm:ss") : "Nunca");
}

void GameConfigManager::Describe(Schema& schema) {
    schema.Command("ClearCache", ClearCache).Command("LogCurrentConfig", [this] { LogCurrentConfig(); });
}

} // namespace Quillmere::Config
