#pragma once

#include "engine/core/Color.h"
#include "engine/core/Names.h"

namespace Quillmere {

class Schema;

/// When a vehicle glows and in which colours. The theme holds the shared settings and each vehicle its own copy.
struct VehicleGlowStyle {
    enum class GlowColorMode {
        Default,     ///< always `defaultColor`
        DecisionMap, ///< the colour of the decision's outcome
        Custom,      ///< `customColor`
    };
    friend constexpr auto EnumNames(GlowColorMode) { return std::array{"Default", "DecisionMap", "Custom"}; }

    bool enableGlow = true;
    /// False glows all the way down the road.
    bool glowWhenInCheckpoint = true;
    /// In game seconds.
    float fadeInDuration = 0.2f;
    float fadeOutDuration = 0.1f;

    GlowColorMode colorMode = GlowColorMode::DecisionMap;
    Color defaultColor = Colors::kCyan;
    Color approvedCorrectColor{0.5f, 1, 0.5f, 1};
    Color deniedCorrectColor{1, 0.5f, 0.5f, 1};
    Color approvedIncorrectColor{0.5f, 0, 0, 1};
    Color deniedIncorrectColor{0, 0.5f, 0, 1};
    Color customColor = Colors::kMagenta;

    void DescribeStyle(Schema& schema);
};

} // namespace Quillmere
