#pragma once

#include <string>

#include "engine/core/Date.h"
#include "game/progression/missions/Mission.h"

/// The stretches of the local calendar in which missions run.
namespace Quillmere::Missions::MissionWindows {

/// "2025-03-07", "2025-10" and "2025-03" for one day's date, week and month. The week goes with the calendar year, so
/// its id changes on 1 January as well as on Mondays.
std::string IdOf(MissionPeriod period, const Date& date);
/// The next day, the next Monday or the first of the next month.
Date NextStart(MissionPeriod period, const Date& date);

} // namespace Quillmere::Missions::MissionWindows
