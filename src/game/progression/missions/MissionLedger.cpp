/*
 * Keeps one progress record for each mission id in memory and copies the whole set to and from a
 * single stored entry. Load merges stored items by id, RecordOf finds or creates the record to
 * change, and Save writes them all. Changes made through the returned reference are stored only
 * when Save is called.
 */
#include "game/progression/missions/MissionLedger.h"

#include <algorithm>

#include "game/progression/StoredRecord.h"

namespace Quillmere::Missions {

namespace {

constexpr std::string_view kProgressKey = "missions_progress_state_v1";
constexpr int kFormatVersion = 1;

// A field that cannot be read as its type falls back to a default. The keys must match those in
// ToJson, or stored progress is lost.
MissionProgress FromJson(const Json& item) {
    return {.missionId = item["missionId"].AsText().value_or(""),
            .windowId = item["windowId"].AsText().value_or(""),
            .value = item["value"].AsInt().value_or(0),
            .claimable = item["claimable"].AsBool().value_or(false),
            .claimedAtEpoch = item["claimedAtEpoch"].AsInt64().value_or(0),
            .lastUpdatedEpoch = item["lastUpdatedEpoch"].AsInt64().value_or(0)};
}

Json ToJson(const MissionProgress& record) {
    return Json::Object({{"missionId", record.missionId},
                         {"windowId", record.windowId},
                         {"value", record.value},
                         {"claimable", record.claimable},
                         {"claimedAtEpoch", record.claimedAtEpoch},
                         {"lastUpdatedEpoch", record.lastUpdatedEpoch}});
}

} // namespace

void MissionLedger::Load() {
    const Json stored = StoredRecord::Load(kProgressKey);
    for (const Json& item : stored["items"].GetItems()) {
        const MissionProgress record = FromJson(item);
        // An item without an id is skipped. If an id comes twice, the later item overwrites the
        // earlier.
        if (!record.missionId.empty()) RecordOf(record.missionId) = record;
    }
}

void MissionLedger::Save() const {
    Json items = Json::Array();
    for (const MissionProgress& record : _records) items.Append(ToJson(record));
    StoredRecord::Save(kProgressKey, {{"v", kFormatVersion}, {"items", std::move(items)}});
}

MissionProgress& MissionLedger::RecordOf(const std::string& missionId) {
    const auto found = std::ranges::find(_records, missionId, &MissionProgress::missionId);
    // Appending to a deque leaves references to its elements valid, which the pointers in
    // MissionState rely on.
    return found != _records.end() ? *found : _records.emplace_back(MissionProgress{.missionId = missionId});
}

bool MissionLedger::WasPickedIn(std::string_view missionId, std::string_view windowId) const {
    const auto found = std::ranges::find(_records, missionId, &MissionProgress::missionId);
    // An empty window id never matches; otherwise a new record, whose window is empty too, would
    // count as picked.
    return !windowId.empty() && found != _records.end() && found->windowId == windowId;
}

} // namespace Quillmere::Missions
