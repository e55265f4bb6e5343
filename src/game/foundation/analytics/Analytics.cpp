/*
 * Passes events from game code to the analytics manager, if there is one; navigation steps are
 * packed into a payload and take the same path.
 */
#include "game/foundation/analytics/Analytics.h"

#include "engine/core/Log.h"
#include "game/foundation/analytics/AnalyticsManager.h"

namespace Quillmere::Analytics {

void Track(std::string_view name, Json::Members payload) {
    if (const auto manager = AnalyticsManager::Instance()) Guarded([&] { manager->Track(name, std::move(payload)); });
}

void TrackNavigation(std::string_view action, std::string_view context, const Json::Members& details) {
    Json::Members payload{{"action", action}, {"context", context}};
    // The details follow the two fixed entries without a check for repeated keys, so callers keep
    // to keys other than `action` and `context`.
    payload.insert(payload.end(), details.begin(), details.end());
    Track(AnalyticsEvents::Decision::Generic, std::move(payload));
}

} // namespace Quillmere::Analytics
