#pragma once

#include <string>
#include <vector>

#include "engine/scene/Singleton.h"
#include "game/foundation/analytics/IAnalytics.h"

namespace Quillmere::Analytics {

/// Adds the common properties to every event and hands it to the provider. Game code calls `Analytics::Track`.
class AnalyticsManager : public Singleton<AnalyticsManager>, public IAnalytics {
public:
    /// A payload as two parallel lists of texts.
    struct SerializableDictionary {
        explicit SerializableDictionary(const Json::Members& payload);

        std::vector<std::string> keys;
        std::vector<std::string> values;
    };

    /// A key of the payload wins over a common property.
    void Track(std::string_view name, Json::Members payload) override;
    void SetUserId(std::string_view userId) override;
    void SetCommonProperties(const Json::Members& properties) override;

private:
    void OnCreate() override;

    Json _common = Json::Object();
    Ref<IAnalytics> _provider;
};

} // namespace Quillmere::Analytics
