#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Singleton.h"

namespace Quillmere::Analytics {

/// Starts the online services and then grants analytics consent. The player is not asked.
class AnalyticsServiceBootstrap : public Singleton<AnalyticsServiceBootstrap> {
public:
    static void EnsureExists() { Ensure("ServiceAnalytics"); }

private:
    void OnCreate() override;
    Task<> InitializeServicesAsync();
};

} // namespace Quillmere::Analytics
