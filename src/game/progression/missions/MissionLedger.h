#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "game/progression/missions/Mission.h"

namespace Quillmere::Missions {

/// The stored progress of every mission that was ever active, oldest first. Records are never removed or moved.
class MissionLedger {
public:
    /// Adds the stored records to those it has.
    void Load();
    void Save() const;

    /// A new record belongs to no window.
    MissionProgress& RecordOf(const std::string& missionId);
    bool WasPickedIn(std::string_view missionId, std::string_view windowId) const;

private:
    std::deque<MissionProgress> _records;
};

} // namespace Quillmere::Missions
