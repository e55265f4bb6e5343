/*
 * Answers questions about the device from the profile and data folder given at construction, and
 * passes pulses and web pages on to the profile's callables. LanguageName builds on LanguageCode,
 * which cuts the locale, and OpenWebPage lets only addresses that pass IsWebPage reach the host.
 */
#include "engine/device/Device.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Quillmere {

namespace {

using Language = std::pair<std::string_view, std::string_view>;
constexpr std::array<Language, 18> kLanguages{{
    {"ar", "Arabic"},
    {"ca", "Catalan"},
    {"de", "German"},
    {"en", "English"},
    {"es", "Spanish"},
    {"eu", "Basque"},
    {"fr", "French"},
    {"hi", "Hindi"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"nl", "Dutch"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"sv", "Swedish"},
    {"tr", "Turkish"},
    {"zh", "Chinese"},
}};

} // namespace

DeviceServices::DeviceServices(DeviceProfile profile, std::string dataFolder)
    : _profile(std::move(profile)), _dataFolder(std::move(dataFolder)) {}

std::string DeviceServices::LanguageCode() const {
    // Without a separator the search gives npos and substr keeps the whole text, so "es-MX" and
    // "ES" both give "es".
    return ToLower(_profile.locale.substr(0, _profile.locale.find_first_of("-_")));
}

std::string DeviceServices::LanguageName() const {
    const auto found = std::ranges::find(kLanguages, LanguageCode(), &Language::first);
    return std::string(found == kLanguages.end() ? "Unknown" : found->second);
}

std::string_view DeviceServices::AppVersion() {
    return QUILLMERE_VERSION;
}

std::string DeviceServices::DataPath(std::string_view fileName) const {
    return fmt::format("{}/{}", _dataFolder, fileName);
}

void DeviceServices::Vibrate() {
    if (!vibrationEnabled) return;
    // Counts the pulse even when the profile has no vibrate call.
    ++_vibrations;
    if (_profile.vibrate) _profile.vibrate();
}

bool DeviceServices::OpenWebPage(const std::string& url) const {
    // A profile without openUrl reports success for an address that passes IsWebPage.
    const bool opened = IsWebPage(url) && (!_profile.openUrl || _profile.openUrl(url));
    Log::WarningIf(!opened, "The page {} cannot be opened", url);
    return opened;
}

bool DeviceServices::IsWebPage(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // The size check refuses a bare scheme, and the character range refuses spaces, control
    // characters and bytes above 126.
    return url.starts_with(kScheme) && url.size() > kScheme.size() &&
           std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c <= '~'; });
}

DeviceServices& Device() {
    return Local<DeviceServices>();
}

} // namespace Quillmere
