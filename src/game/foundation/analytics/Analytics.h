#pragma once

#include <string_view>

#include "engine/core/Json.h"
#include "game/foundation/analytics/AnalyticsEvents.h"

namespace Quillmere::Analytics {

/// Records an event. It never fails its caller, and does nothing while there is no analytics manager.
void Track(std::string_view name, Json::Members payload = {});

/// Records a step through the interface as "decision": `TrackNavigation("close_modal", "shop")`.
void TrackNavigation(std::string_view action, std::string_view context, const Json::Members& details = {});

} // namespace Quillmere::Analytics
