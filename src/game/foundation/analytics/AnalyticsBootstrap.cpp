/*
 * Marks the bounds of a session by sending events as the app starts, changes between foreground
 * and background, and quits. The component sits on the analytics manager's own object.
 */
#include "game/foundation/analytics/AnalyticsBootstrap.h"

#include "engine/device/Device.h"
#include "engine/scene/Find.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/analytics/AnalyticsManager.h"

namespace Quillmere::Analytics {

namespace {

constexpr std::string_view kSessionStart = "session_start";
constexpr std::string_view kSessionEnd = "session_end";

} // namespace

void AnalyticsBootstrap::Ensure() {
    // The component itself is the mark that this has run; a second call would otherwise record
    // another session start.
    if (Find<AnalyticsBootstrap>()) return;
    const auto manager = AnalyticsManager::Ensure();
    manager->Object().Add<AnalyticsBootstrap>();
    // Set before the first event, so that it carries them too.
    manager->SetCommonProperties({{"build", DeviceServices::AppVersion()},
                                  {"platform", Device().Platform()},
                                  {"lang", Device().LanguageName()}});
    Track(kSessionStart);
}

void AnalyticsBootstrap::OnBackgroundChanged(bool inBackground) {
    Track(inBackground ? kSessionEnd : kSessionStart);
}

void AnalyticsBootstrap::OnQuit() {
    Track(kSessionEnd);
}

} // namespace Quillmere::Analytics
