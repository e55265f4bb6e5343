/*
 * Gathers everything that makes the runtime play this particular game into one GameDefinition. The
 * value holds functions for the runtime to call later: one that registers component types, and
 * three lists of start-up steps that differ in when they are due. Nothing is started while the
 * definition is being built. A new service belongs in the list that matches what it needs, such as
 * a scene that already exists.
 */
#include "app/Definition.h"

#include "app/registry/Registry.h"
#include "game/foundation/analytics/AnalyticsBootstrap.h"
#include "game/foundation/analytics/AnalyticsServiceBootstrap.h"
#include "game/foundation/config/ConfigBootstrap.h"
#include "game/foundation/localization/BootLocale.h"
#include "game/foundation/screen/OrientationLock.h"
#include "game/foundation/services/CrashReporter.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/play/emergencies/EmergencyTimerManager.h"
#include "game/play/powerups/PowerUpService.h"
#include "game/play/powerups/ReputationTempBoostService.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/play/vehicles/TimersOverlayCameraSetup.h"
#include "game/progression/ProgressionServices.h"
#include "game/progression/shop/ShopBootstrap.h"
#include "game/tutorial/TutorialManager.h"

namespace Quillmere {

namespace {

// A type that none of these nine calls adds is unknown to the registry, even if a start-up step
// below uses its class.
void RegisterComponents(ComponentRegistry& registry) {
    RegisterFoundationComponents(registry);
    RegisterProgressionComponents(registry);
    RegisterTrafficComponents(registry);
    RegisterInspectionComponents(registry);
    RegisterIncidentComponents(registry);
    RegisterMatchComponents(registry);
    RegisterMenuComponents(registry);
    RegisterTutorialComponents(registry);
    RegisterDevtoolsComponents(registry);
}

} // namespace

GameDefinition DefineGame(const OnlineOptions& online) {
    GameDefinition game;
    game.registerComponents = RegisterComponents;
    // The first step holds its own copy of the options, because it is called after DefineGame has
    // returned, when the caller's object may be gone.
    game.beforeDisplay = {
        [online] { StartOnlineServices(online); },
        LockToPortrait,
        SettingsManager::ApplyStoredSettings,
        Config::ConfigBootstrap::Bootstrap,
    };
    game.beforeFirstScene = {
        BootLocale::EnsureStartupLocale,
        Crash::CrashBootstrap::Ensure,
        Analytics::AnalyticsServiceBootstrap::EnsureExists,
        Tutorial::TutorialManager::Install,
        EnsureProgressionServices,
    };
    // The two power-up services are wrapped in lambdas, so that a step takes nothing and returns
    // nothing whatever their Ensure looks like.
    game.afterFirstScene = {
        Analytics::AnalyticsBootstrap::Ensure,
        EmergencyTimerManager::Bootstrap,
        TimersOverlayCameraSetup::Install,
        TrafficLightsBootstrap::Boot,
        Shop::ShopBootstrap::Ensure,
        [] { PowerUps::PowerUpService::Ensure(); },
        [] { PowerUps::ReputationTempBoostService::Ensure(); },
    };
    return game;
}

} // namespace Quillmere
