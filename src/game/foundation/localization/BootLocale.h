#pragma once

#include <string>
#include <string_view>

/// Chooses the interface language at start, and changes it later.
namespace Quillmere::BootLocale {

inline constexpr std::string_view kSpanish = "es-ES";
inline constexpr std::string_view kEnglish = "en-US";

/// Selects the stored language, or else the one nearest to the device's.
void EnsureStartupLocale();
/// The choice at start was a guess, which the player should confirm.
bool ShouldShowFirstRunSelector();
void SetShouldShowFirstRunSelector(bool show);

/// Selects the locale with this code, or else the first whose code begins with it, or else changes nothing.
void ApplyByCode(std::string_view code);
/// Stores and saves a language, and selects it. Gives the code as it was stored.
std::string Choose(std::string_view code);
/// The locale of the device's language, or English.
std::string DeviceLocaleOrEnglish();

} // namespace Quillmere::BootLocale
