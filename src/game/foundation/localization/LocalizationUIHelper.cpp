/*
 * Binds texts and button labels to table entries through UILocalizationUtils.
 */
#include "game/foundation/localization/LocalizationUIHelper.h"

#include "engine/ui/Ui.h"
#include "game/foundation/localization/UILocalizationUtils.h"

namespace Quillmere::LocalizationUIHelper {

void LocalizeText(Ref<Text> text, const LocalizedText& entry) {
    // The key is passed in the fallback's place, so the entry's own fallback is not used.
    UILocalizationUtils::ApplyLocalizedText(text, {entry.table, entry.key, entry.key});
}

void LocalizeButton(Ref<Button> button, const LocalizedText& entry) {
    if (!button) return;
    // Hidden labels are searched too, otherwise a second label would be made beside an inactive
    // one.
    Ref<Text> label = button->Object().GetInChildren<Text>(Search::IncludeInactive);
    if (!label) label = Ui::Label(button, "Text").Stretch();
    LocalizeText(label, entry);
}

} // namespace Quillmere::LocalizationUIHelper
