#pragma once

#include <vector>

#include "game/progression/missions/Mission.h"

namespace Quillmere::Missions {

/// The authored list of missions.
struct MissionsCatalog {
    std::vector<MissionDef> missions;

    /// The missions of "Missions/MissionsCatalog"; the built-in ones when that is missing, broken or empty.
    static std::vector<MissionDef> LoadMissions();
    static std::vector<MissionDef> BuildDefaultCatalog();

    void Describe(Schema& schema);
};

} // namespace Quillmere::Missions
