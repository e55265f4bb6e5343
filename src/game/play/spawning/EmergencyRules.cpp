/*
 * Holds the settings for special vehicles and answers, for a spawn attempt, whether one is due.
 * ApplyConfig replaces the settings as a whole; SetOverride puts a fixed answer in front of them
 * until ClearOverride is called with the same source. ShouldSpawnSpecialVehicle asks the override
 * first, and only without one the mode switches and the random chance. The list of allowed names
 * is a separate question, which it does not ask.
 */
#include "game/play/spawning/EmergencyRules.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/foundation/config/ConfigKeys.h"
#include "game/foundation/config/ConfigUtils.h"
#include "game/foundation/modes/GameModeManager.h"

namespace Quillmere {

namespace {

using Game::GameMode;

GameMode CurrentMode() {
    const auto modes = Game::GameModeManager::Instance();
    // Without a mode manager, Arcade's rules apply.
    return modes ? modes->CurrentMode() : GameMode::Arcade;
}

} // namespace

void EmergencyRules::ApplyConfig(const Json& values) {
    using namespace Config;
    if (!values.IsObject()) return;
    // Values refused here are not kept for later: after the override ends, the old settings hold
    // until ApplyConfig is called again.
    if (_override)
        return Log::Info("[SV] Configuración de vehículos especiales IGNORADA debido a override activo por: {}",
                         _override->source);

    // A missing key takes the default given here, not the earlier value.
    _enabled = ConfigUtils::GetSwitch(values, Keys::kSpecialsEnabled, true);
    _arcadeEnabled = ConfigUtils::GetSwitch(values, Keys::kSpecialsInArcade, true);
    _tutorialEnabled = ConfigUtils::GetSwitch(values, Keys::kSpecialsInTutorial, false);
    _noRushEnabled = ConfigUtils::GetSwitch(values, Keys::kSpecialsInNoRush, false);
    _spawnChance = ConfigUtils::GetFloat(values, Keys::kSpecialsSpawnChance, 0);
    _penalty = ConfigUtils::GetInt(values, Keys::kSpecialsPenalty, 1);
    _allowed.clear();
    const Json names = ConfigUtils::GetStructure(values, Keys::kSpecialsAllowed);
    for (const Json& name : names.GetItems()) {
        if (!name.IsNull()) _allowed.push_back(ConfigUtils::TextForm(name));
    }
    Log::Info(
        "[SV] Configuración de vehículos especiales leída: specials.enabled={}, arcade={}, tutorial={}, "
        "no_rush={}, spawn_chance={}, penalty={}, allowed=[{}]",
        _enabled, _arcadeEnabled, _tutorialEnabled, _noRushEnabled, _spawnChance, _penalty, Join(_allowed, ","));
}

void EmergencyRules::SetOverride(bool enabled, std::string_view source) {
    // Replaces an earlier override, whoever set it. An empty source is stored as "Unknown", and
    // ClearOverride must then be given that name.
    const Override& set = _override.emplace(Override{enabled, std::string(source.empty() ? "Unknown" : source)});
    Log::Info("[SV] Override de vehículos especiales ACTIVADO: {} por '{}'", enabled, set.source);
}

void EmergencyRules::ClearOverride(std::string_view source) {
    if (!_override) return;
    if (source != _override->source) {
        return Log::Warning("[SV] Intento de limpiar override por '{}' ignorado - override activo por '{}'", source,
                            _override->source);
    }
    Log::Info("[SV] Override de vehículos especiales DESACTIVADO por '{0}' (previamente activado por '{0}')", source);
    _override.reset();
}

bool EmergencyRules::ShouldSpawnSpecialVehicle(Generator& random) const {
    // An override of true makes every attempt special, whatever the mode. Without an override, a
    // mode that is switched off draws no random number.
    return _override ? _override->enabled : IsSpecialsAllowedForCurrentMode() && random.Chance(_spawnChance);
}

bool EmergencyRules::IsSpecialsAllowedForCurrentMode() const {
    switch (CurrentMode()) {
        case GameMode::Arcade: return _enabled && _arcadeEnabled;
        case GameMode::Tutorial: return _enabled && _tutorialEnabled;
        case GameMode::Zen: return _enabled && _noRushEnabled;
        // Modes without a switch of their own follow the general one.
        default: return _enabled;
    }
}

bool EmergencyRules::IsPrefabAllowedForSpecial(std::string_view templateName) const {
    return _allowed.empty() || std::ranges::any_of(_allowed, [&](const std::string& name) {
               return EqualsIgnoringCase(name, templateName);
           });
}

std::string EmergencyRules::GetCurrentModeNameSafe() {
    return CurrentMode() == GameMode::Zen ? "no_rush" : ToLower(NameOf(CurrentMode()));
}

} // namespace Quillmere
