#pragma once

#include <optional>
#include <string_view>

namespace Quillmere::PowerUps {

/// What a shop item's ability text asks for: "power:radar duration=8", "power:clear_lane lane=1" or
/// "power:rep_boost amount=3".
struct Ability {
    enum class Kind { Radar, ClearLane, ReputationBoost };

    Kind kind = Kind::Radar;
    float durationSeconds = 5;
    std::optional<int> lane;
    int amount = 5;

    /// Nothing for an unknown ability. The first word is matched by its beginning, in any letter case; a parameter that
    /// is unknown or unreadable is ignored, and a duration or an amount that is not positive becomes the default.
    static std::optional<Ability> Parse(std::string_view text);
};

} // namespace Quillmere::PowerUps
