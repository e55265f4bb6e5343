/*
 * Adds the components that the other areas build on to the registry: configuration, modes,
 * ranking, languages, screen areas and fonts.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/foundation/config/GameConfigManager.h"
#include "game/foundation/config/RemoteConfigService.h"
#include "game/foundation/leaderboard/LeaderboardManager.h"
#include "game/foundation/localization/LanguageIconButton.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/TextSetter.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/screen/SafeAreaController.h"
#include "game/foundation/screen/SafeAreaSetup.h"
#include "game/foundation/screen/UISafeAreaHandler.h"
#include "game/foundation/screen/UISetup.h"
#include "game/foundation/services/CrashReporter.h"
#include "game/foundation/ui/FontManager.h"
#include "game/foundation/ui/RetiredFontSetups.h"
#include "game/foundation/ui/UIIconLibrary.h"

namespace Quillmere {

// Registry.h only declares ComponentRegistry, so its full header is needed here for Add. The types
// are passed as template arguments, and no object is handed over.
void RegisterFoundationComponents(ComponentRegistry& registry) {
    registry.Add<Config::GameConfigManager, RemoteConfigService, Game::GameModeManager>();
    // Only the stub is a component. CrashBootstrap, which DefineGame runs before the first scene,
    // is not registered.
    registry.Add<LeaderboardManager, Crash::CrashReporterStub>();
    registry.Add<LocalizationManager, LanguageIconButton, Localization::TextSetter>();
    registry.Add<UISetup, SafeAreaSetup, SafeAreaController, UISafeAreaHandler>();
    registry.Add<FontManager, FontQuickSetup, FontSetup, UIIconLibrary>();
}

} // namespace Quillmere
