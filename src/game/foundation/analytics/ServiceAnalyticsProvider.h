#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/analytics/IAnalytics.h"

namespace Quillmere::Analytics {

/// Records events with the online services. Numbers and booleans keep their type, and all else travels as text.
class ServiceAnalyticsProvider : public Component, public IAnalytics {
public:
    /// An event without a name is dropped.
    void Track(std::string_view name, Json::Members payload) override;
    void SetUserId(std::string_view /*userId*/) override {}
    void SetCommonProperties(const Json::Members& /*properties*/) override {}
};

} // namespace Quillmere::Analytics
