/*
 * Lists the fields of the text theme for a schema, pairing each member with a name. The default
 * values are the initialisers in the header, so this code only says which fields there are.
 */
#include "game/foundation/ui/TextTheme.h"

#include "engine/scene/Schema.h"

namespace Quillmere {

// The names are plain strings, so renaming a member does not rename its field, and the two have to
// be kept in step by hand. A new member stays unknown to the schema until it gets a line here.
void TextTheme::Describe(Schema& schema) {
    schema.Field("feedbackMainTitleSize", feedbackMainTitleSize);
    schema.Field("feedbackDetailSize", feedbackDetailSize);
    schema.Field("topFeedbackTitleSize", topFeedbackTitleSize);
    schema.Field("topFeedbackDetailSize", topFeedbackDetailSize);
    schema.Field("topRepLossValueSize", topRepLossValueSize);
    schema.Field("topRepLossLabelSize", topRepLossLabelSize);
    schema.Field("modalVehicleInfoSize", modalVehicleInfoSize);
    schema.Field("modalDriverInfoSize", modalDriverInfoSize);
    schema.Field("modalButtonFontSize", modalButtonFontSize);
    schema.Field("modalPassButtonFontSize", modalPassButtonFontSize);
    schema.Field("modalTimerFontSizeFactor", modalTimerFontSizeFactor);
    schema.Field("smallBodySize", smallBodySize);
    schema.Field("bodySize", bodySize);
    schema.Field("bodyLargeSize", bodyLargeSize);
    schema.Field("defaultCharacterSpacing", defaultCharacterSpacing);
    schema.Field("defaultLineSpacing", defaultLineSpacing);
    schema.Field("modalInfoCharacterSpacing", modalInfoCharacterSpacing);
    schema.Field("modalInfoLineSpacing", modalInfoLineSpacing);
    schema.Field("successColor", successColor);
    schema.Field("errorColor", errorColor);
    schema.Field("warningColor", warningColor);
    schema.Field("infoColor", infoColor);
}

} // namespace Quillmere
