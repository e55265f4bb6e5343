/*
 * Binds text elements to translations, with a fallback for missing ones.
 */
#include "game/foundation/localization/UILocalizationUtils.h"

#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace Quillmere::UILocalizationUtils {

void ApplyLocalizedText(Ref<Text> text, const LocalizedText& entry) {
    if (!text) return;
    // The entry is captured by copy, so the binding does not depend on the caller's object staying
    // alive.
    text->Bind([entry] {
        const std::string translation = Locale().Get(entry);
        // A missing translation is recognised by its wording, so a real one containing "No
        // translation" would also be replaced.
        return Contains(translation, "No translation") ? entry.fallback : translation;
    });
}

std::string GetOrFallback(const LocalizedText& entry) {
    return entry.fallback;
}

bool TryGetLocalizedString(const LocalizedText& entry, std::string& localized) {
    localized = entry.fallback;
    return false;
}

} // namespace Quillmere::UILocalizationUtils
