#pragma once

#include <string>
#include <string_view>

/// The player's stored settings. The setters leave saving to their caller, unless they say otherwise.
namespace Quillmere::SettingsManager {

inline constexpr std::string_view kLanguageKey = "language";

/// Makes the volume and the vibration follow the stored switches.
void ApplyStoredSettings();

bool IsAudioEnabled();
void SetAudioEnabled(bool enabled);
bool IsVibrationEnabled();
void SetVibrationEnabled(bool enabled);

std::string GetLanguage(std::string_view fallback = {});
void SetLanguage(std::string_view code);

int GetBestScore();
/// Stores and saves a score that beats the best one.
void TrySetBestScore(int score);

} // namespace Quillmere::SettingsManager
