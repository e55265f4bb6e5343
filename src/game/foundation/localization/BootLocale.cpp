/*
 * Settles the interface language at start from the stored setting, or from the device when nothing
 * is stored. Choose stores a code before selecting it, while ApplyByCode only selects. A device
 * match that is not exact is applied without being stored, and raises a flag that asks for the
 * first-run selector.
 */
#include "game/foundation/localization/BootLocale.h"

#include <algorithm>

#include "engine/core/Local.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/locale/Locale.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/services/SettingsManager.h"

namespace Quillmere::BootLocale {

namespace {

/// What older versions stored for English.
constexpr std::string_view kOldEnglish = "en";

struct FirstRun {
    bool showSelector = false;
};

} // namespace

void EnsureStartupLocale() {
    SetShouldShowFirstRunSelector(false);
    const std::string stored = SettingsManager::GetLanguage();
    if (stored == kOldEnglish) {
        // Choose rather than ApplyByCode, so "en" is rewritten in the settings as "en-US" and the
        // next start takes the plain branch below.
        Choose(stored);
    } else if (!stored.empty()) {
        ApplyByCode(stored);
    } else if (const std::string nearest = DeviceLocaleOrEnglish();
               EqualsIgnoringCase(nearest, Device().LocaleCode())) {
        // The device's own locale is available, ignoring case, so it is stored at once and the
        // player is not asked.
        Choose(nearest);
    } else {
        // Only a guess, so it is not stored until the player has confirmed it.
        ApplyByCode(nearest);
        SetShouldShowFirstRunSelector(true);
    }
}

bool ShouldShowFirstRunSelector() {
    return Local<FirstRun>().showSelector;
}

void SetShouldShowFirstRunSelector(bool show) {
    Local<FirstRun>().showSelector = show;
}

void ApplyByCode(std::string_view code) {
    if (Locale().Select(code)) return;
    const auto& available = StringTables::Available();
    // The prefix works one way: "es" can find "es-ES", but "es-MX" cannot. An empty code matches
    // the first table.
    const auto found = std::ranges::find_if(available, [&](const auto& other) { return other.starts_with(code); });
    if (found != available.end()) Locale().Select(*found);
}

std::string Choose(std::string_view code) {
    std::string chosen(code == kOldEnglish ? kEnglish : code);
    SettingsManager::SetLanguage(chosen);
    Prefs().Save();
    ApplyByCode(chosen);
    return chosen;
}

std::string DeviceLocaleOrEnglish() {
    return StringTables::MatchDevice().value_or(std::string(kEnglish));
}

} // namespace Quillmere::BootLocale
