/*
 * Completes each event with properties shared by all events and passes it to one provider. The
 * properties are kept here and merged at the time of tracking, so a change affects later events
 * only.
 */
#include "game/foundation/analytics/AnalyticsManager.h"

#include <algorithm>

#include "game/foundation/analytics/ServiceAnalyticsProvider.h"
#include "game/foundation/config/ConfigUtils.h"

namespace Quillmere::Analytics {

AnalyticsManager::SerializableDictionary::SerializableDictionary(const Json::Members& payload) {
    for (const auto& [key, value] : payload) {
        keys.push_back(key);
        values.push_back(Config::ConfigUtils::TextForm(value));
    }
}

void AnalyticsManager::Track(std::string_view name, Json::Members payload) {
    for (const auto& property : _common.GetMembers()) {
        const auto hasSameKey = [&](const auto& given) { return given.first == property.first; };
        // If the payload has `lang`, the common `lang` is left out, so the merge does not repeat a
        // key.
        if (std::ranges::none_of(payload, hasSameKey)) payload.push_back(property);
    }
    if (_provider) _provider->Track(name, std::move(payload));
}

void AnalyticsManager::SetUserId(std::string_view userId) {
    if (_provider) _provider->SetUserId(userId);
    // Kept as a common property too, so that events carry the id although the provider ignores
    // `SetUserId`.
    _common.Set("user_id", userId);
}

void AnalyticsManager::SetCommonProperties(const Json::Members& properties) {
    for (const auto& [key, value] : properties) _common.Set(key, value);
}

void AnalyticsManager::OnCreate() {
    // An instance that fails the claim gets no provider, and its events go nowhere.
    if (ClaimLastingInstance()) _provider = Object().Add<ServiceAnalyticsProvider>();
}

} // namespace Quillmere::Analytics
