#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace Quillmere {

class Schema;
struct TextTheme;

/// How long a timed popup stays, in game seconds with both fades included, and how far the bottom one rises as it goes.
struct FeedbackTimings {
    float showDuration = 2.5f;
    float fadeInTime = 0.2f;
    float fadeOutTime = 0.3f;
    float upwardMovement = 50;
};

/// What can be authored about the feedback popups.
struct FeedbackStyle : FeedbackTimings {
    Sprite successSprite;
    Sprite errorSprite;
    Sprite warningSprite;
    Sprite infoSprite;
    Sprite jamSprite;
    Sprite emergencyExpiredSprite;

    Color successColor = Colors::kGreen;
    Color errorColor = Colors::kRed;
    Color warningColor = Colors::kYellow;
    Color infoColor = Colors::kCyan;
    Color jamColor = Colors::kYellow;
    Color emergencyExpiredColor{1, 0.6470588f, 0, 1};

    std::shared_ptr<const TextTheme> textTheme;

    void DescribeStyle(Schema& schema);
    /// Takes the success, error, warning and information colours of a theme or of another style.
    void TakeBasicColors(const auto& source) {
        successColor = source.successColor;
        errorColor = source.errorColor;
        warningColor = source.warningColor;
        infoColor = source.infoColor;
    }
};

} // namespace Quillmere
