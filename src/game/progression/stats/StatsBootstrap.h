#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/progression/stats/StatsService.h"

namespace Quillmere::Stats {

/// Creates the run's statistics service, and records the start and the end of the session.
class StatsBootstrap : public Component {
public:
    /// Null until the first of these components is created; from then on it lasts as long as the run.
    static IStatsService* Instance();
    static IStatsService& Ensure();

private:
    void OnCreate() override;
    void OnQuit() override;
};

/// Records an event. It never fails its caller, and does nothing while there is no service.
void Track(std::string_view eventName, Json::Members payload = {});

} // namespace Quillmere::Stats
