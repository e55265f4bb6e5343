#pragma once

#include "engine/core/Color.h"

namespace Quillmere {

class Schema;

/// A data asset with the sizes, spacings and colours of the feedback popups and the inspection sheet.
struct TextTheme {
    int feedbackMainTitleSize = 64;
    int feedbackDetailSize = 38;
    int topFeedbackTitleSize = 64;
    int topFeedbackDetailSize = 48;
    int topRepLossValueSize = 64;
    int topRepLossLabelSize = 48;

    int modalVehicleInfoSize = 63;
    int modalDriverInfoSize = 63;
    int modalButtonFontSize = 72;
    int modalPassButtonFontSize = 96;
    int modalTimerFontSizeFactor = 75;

    int smallBodySize = 28;
    int bodySize = 44;
    int bodyLargeSize = 60;

    float defaultCharacterSpacing = 0;
    float defaultLineSpacing = 0;
    float modalInfoCharacterSpacing = 5;
    float modalInfoLineSpacing = 10;

    Color successColor = Colors::kGreen;
    Color errorColor = Colors::kRed;
    Color warningColor = Colors::kYellow;
    Color infoColor = Colors::kCyan;

    void Describe(Schema& schema);
};

} // namespace Quillmere
