#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Generator.h"

namespace Quillmere {

class Json;

/// Decides which spawn attempts are emergencies: by the configuration and the mode, unless somebody has overridden
/// them.
class EmergencyRules {
public:
    /// Ignored while an override is in force.
    void ApplyConfig(const Json& values);
    void SetOverride(bool enabled, std::string_view source);
    /// Only the source that set the override can end it.
    void ClearOverride(std::string_view source);
    bool HasOverride() const { return _override.has_value(); }

    bool ShouldSpawnSpecialVehicle(Generator& random) const;
    bool IsSpecialsAllowedForCurrentMode() const;
    /// True for every name while the configuration lists none.
    bool IsPrefabAllowedForSpecial(std::string_view templateName) const;
    /// "arcade", "tutorial", "no_rush", or another mode's name in lower case.
    static std::string GetCurrentModeNameSafe();

private:
    struct Override {
        bool enabled = false;
        std::string source;
    };

    bool _enabled = true;
    bool _arcadeEnabled = true;
    bool _tutorialEnabled = false;
    bool _noRushEnabled = false;
    float _spawnChance = 0;
    int _penalty = 1;
    std::vector<std::string> _allowed;
    std::optional<Override> _override;
};

} // namespace Quillmere
