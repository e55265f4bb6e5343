/*
 * Chooses the active missions of each period and rebuilds that list when a calendar window or the
 * configuration changes. OnCreate loads the stored progress and the catalog, builds the list, then
 * listens for updates and starts the play-time count. GetActive compares the window ids kept in
 * preferences with the current ones first, and one difference is enough to pick for all periods
 * again. The list holds pointers into the catalog and the ledger, so neither may move its elements
 * while the list is in use.
 */
#include "game/progression/missions/MissionsService.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/device/WallClock.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/progression/missions/MissionWindows.h"
#include "game/progression/missions/MissionsCatalog.h"

namespace Quillmere::Missions {

namespace {

// Ties a period to its configured count and to the preference that remembers the window it was
// last picked for.
struct PeriodSettings {
    MissionPeriod period;
    std::string_view countKey;
    int defaultCount;
    std::string_view lastWindowKey;
};

constexpr std::array<PeriodSettings, 3> kPeriods{{
    {MissionPeriod::Daily, MissionsService::RC_DAILY_COUNT, 3, "missions_last_daily_window"},
    {MissionPeriod::Weekly, MissionsService::RC_WEEKLY_COUNT, 2, "missions_last_weekly_window"},
    {MissionPeriod::Monthly, MissionsService::RC_MONTHLY_COUNT, 1, "missions_last_monthly_window"},
}};

/// What the missions of one period are picked for.
struct Selection {
    MissionPeriod period;
    int count;
    std::string window;
    /// Empty while no window has changed.
    std::string previousWindow;
};

using MissionList = std::vector<const MissionDef*>;

/// The same for one window on one device, whenever it is asked.
Generator GeneratorFor(const Selection& selection) {
    std::uint64_t seed = 0;
    for (const char letter : fmt::format("{}|{}|{}", selection.window, Device().Identifier(), selection.count)) {
        // Feeds each byte through a generator, so both the characters and their order shape the
        // seed. The cast keeps a negative char from spreading its sign over the upper bits.
        seed = Generator(seed ^ static_cast<unsigned char>(letter)).NextBits();
    }
    return Generator(seed);
}

/// Missions that share an id come in a drawn order.
MissionList SortedById(MissionList missions, Generator random) {
    std::vector<std::pair<const MissionDef*, std::uint64_t>> drawn;
    // Drawn before the sort, because a comparison that drew numbers as it went would be
    // inconsistent, which a sort does not allow. The number decides only between equal ids.
    for (const MissionDef* mission : missions) drawn.emplace_back(mission, random.NextBits());
    std::ranges::sort(drawn, {}, [](const auto& entry) { return std::tie(entry.first->id, entry.second); });
    std::ranges::transform(drawn, missions.begin(), [](const auto& entry) { return entry.first; });
    return missions;
}

/// Keeps this window's picks, then takes missions that the last window did not have, then any.
MissionList SelectForPeriod(const Selection& selection, const std::vector<MissionDef>& catalog,
                            const MissionLedger& ledger) {
    MissionList pool;
    for (const MissionDef& mission : catalog) {
        // An id has one record of progress. Active in two periods, each would keep resetting it, claim and all.
        const MissionDef& firstOfItsId = *std::ranges::find(catalog, mission.id, &MissionDef::id);
        // The search above cannot fail, as the mission itself is in the catalog. An id listed
        // first as Daily and later as Weekly enters the daily pool only.
        if (mission.period == selection.period && firstOfItsId.period == selection.period) pool.push_back(&mission);
    }

    MissionList picked;
    // Ignores a repeated id and whatever exceeds the count, so the passes below may offer the same
    // mission again. A count of 0 or less picks nothing.
    const auto pick = [&](const MissionDef* mission) {
        const bool isNew = std::ranges::find(picked, mission->id, &MissionDef::id) == picked.end();
        if (isNew && Count(picked) < selection.count) picked.push_back(mission);
    };
    // This pass comes first so that a forced rebuild keeps the missions under way. If the count
    // drops from 3 to 2, the first two in catalog order stay.
    for (const MissionDef* mission : pool) {
        if (ledger.WasPickedIn(mission->id, selection.window)) pick(mission);
    }
    for (const MissionDef* mission : SortedById(pool, GeneratorFor(selection))) {
        // An empty previous window excludes nothing. When only another period has changed, the
        // previous window equals this one, and what is excluded here was already offered in the
        // first pass.
        if (!ledger.WasPickedIn(mission->id, selection.previousWindow)) pick(mission);
    }
    // Falls back on the last window's missions when the pool has too few others to reach the
    // count.
    for (const MissionDef* mission : pool) pick(mission);
    return picked;
}

} // namespace

void MissionsService::OnCreate() {
    // When the claim fails nothing below runs, so there is no second subscription or play-time
    // count.
    if (!ClaimLastingInstance()) return;
    _time = std::make_shared<Services::Time::DefaultTimeProvider>();
    _progress.Load();
    _catalog = MissionsCatalog::LoadMissions();
    // Forced, because the list starts empty even when the stored windows are still current. It
    // needs the time provider, the ledger and the catalog set up above.
    RecomputeActiveIfNeeded(true);
    ConfigAccess::SubscribeUpdated(*this, [this](const auto&...) { RecomputeActiveIfNeeded(true); });
    HookStaticStatsTrack();
}

const std::vector<MissionState>& MissionsService::GetActive() {
    RecomputeActiveIfNeeded();
    return _active;
}

std::int64_t MissionsService::GetNextResetEpochSeconds(MissionPeriod period) const {
    return WallClock().ToUnixSeconds({MissionWindows::NextStart(period, _time->LocalNow().date)});
}

void MissionsService::SetTimeProviderForTests(std::shared_ptr<const Services::Time::ITimeProvider> provider) {
    // Swapping the provider rebuilds nothing by itself; the next GetActive compares the windows by
    // the new time.
    if (provider) _time = std::move(provider);
}

std::string MissionsService::CurrentWindowId(MissionPeriod period) const {
    return MissionWindows::IdOf(period, WallClock().ToLocal(_time->UtcNowSeconds()).date);
}

// An empty list is no reason to pick again: with every count at 0, a listener that reads the list would never return.
void MissionsService::RecomputeActiveIfNeeded(bool forced) {
    // The ids are kept in preferences, so a window that ended while the game was closed is noticed
    // at the next start.
    const bool windowsChanged = std::ranges::any_of(kPeriods, [this](const PeriodSettings& settings) {
        return Prefs().GetString(settings.lastWindowKey) != CurrentWindowId(settings.period);
    });
    if (!windowsChanged && !forced) return;

    _active.clear();
    for (const PeriodSettings& settings : kPeriods) {
        const Selection selection{.period = settings.period,
                                  .count = ConfigAccess::GetInt(settings.countKey, settings.defaultCount),
                                  .window = CurrentWindowId(settings.period),
                                  .previousWindow = windowsChanged ? Prefs().GetString(settings.lastWindowKey) : ""};
        // Written after previousWindow has been read from the same key, and before Publish, so
        // that a listener calling GetActive finds the windows current and starts no further
        // rebuild.
        Prefs().SetString(settings.lastWindowKey, selection.window);
        for (const MissionDef* mission : SelectForPeriod(selection, _catalog, _progress)) {
            MissionProgress& record = _progress.RecordOf(mission->id);
            // Clears a record left from an older window; one that belongs to this window keeps its
            // progress and claim.
            record.MoveToWindow(selection.window);
            _active.push_back({mission, &record});
        }
    }
    Publish();
}

void MissionsService::Publish() {
    _progress.Save();
    OnMissionsUpdated.Emit();
}

} // namespace Quillmere::Missions
