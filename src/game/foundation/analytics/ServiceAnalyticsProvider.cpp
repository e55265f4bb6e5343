/*
 * Sends a named event to the online services after flattening its payload.
 */
#include "game/foundation/analytics/ServiceAnalyticsProvider.h"

#include "online/OnlineServices.h"

namespace Quillmere::Analytics {

void ServiceAnalyticsProvider::Track(std::string_view name, Json::Members payload) {
    if (name.empty()) return;
    for (auto& [key, value] : payload) {
        // Nested values and nulls become their JSON text, which keeps the event a flat list.
        if (value.IsNull() || value.IsArray() || value.IsObject()) value = value.Dump();
    }
    Online().RecordEvent(std::string(name), Json::Object(std::move(payload)));
}

} // namespace Quillmere::Analytics
