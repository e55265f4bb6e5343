/*
 * Keeps the audio and vibration switches, the language and the best score in the preferences.
 * Changing a switch stores it and then applies both switches to the audio and the device, so it
 * takes effect at once.
 */
#include "game/foundation/services/SettingsManager.h"

#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"

namespace Quillmere::SettingsManager {

namespace {

constexpr std::string_view kAudioKey = "audio_enabled";
constexpr std::string_view kVibrationKey = "vibration_enabled";
constexpr std::string_view kBestScoreKey = "best_score";

bool IsOn(std::string_view key) {
    // A key that was never stored reads as 1, so both switches start on. Any stored value other
    // than 1 counts as off.
    return Prefs().GetInt(key, 1) == 1;
}

void Switch(std::string_view key, bool on) {
    Prefs().SetInt(key, on ? 1 : 0);
    // Has to follow the write, because it reads the switches back from the preferences.
    ApplyStoredSettings();
}

} // namespace

void ApplyStoredSettings() {
    Audio().volume = IsAudioEnabled() ? 1 : 0;
    Device().vibrationEnabled = IsVibrationEnabled();
}

bool IsAudioEnabled() {
    return IsOn(kAudioKey);
}

void SetAudioEnabled(bool enabled) {
    Switch(kAudioKey, enabled);
}

bool IsVibrationEnabled() {
    return IsOn(kVibrationKey);
}

void SetVibrationEnabled(bool enabled) {
    Switch(kVibrationKey, enabled);
}

std::string GetLanguage(std::string_view fallback) {
    return Prefs().GetString(kLanguageKey, fallback);
}

void SetLanguage(std::string_view code) {
    Prefs().SetString(kLanguageKey, code);
}

int GetBestScore() {
    return Prefs().GetInt(kBestScoreKey);
}

void TrySetBestScore(int score) {
    // An equal score also stops here, which spares a write and a save.
    if (score <= GetBestScore()) return;
    Prefs().SetInt(kBestScoreKey, score);
    Prefs().Save();
}

} // namespace Quillmere::SettingsManager
