#pragma once

#include <string>

#include "engine/locale/Locale.h"
#include "engine/scene/Ref.h"

namespace Quillmere {

class Text;

namespace UILocalizationUtils {

/// Binds a text, if there is one, to a table entry. A missing translation shows the fallback.
void ApplyLocalizedText(Ref<Text> text, const LocalizedText& entry);

/// These two look nothing up and always give the fallback; `Locale().Get` reads the tables.
std::string GetOrFallback(const LocalizedText& entry);
bool TryGetLocalizedString(const LocalizedText& entry, std::string& localized);

} // namespace UILocalizationUtils

} // namespace Quillmere
