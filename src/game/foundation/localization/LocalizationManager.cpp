/*
 * Connects a scene's language buttons to the selected locale. A press goes through Choose, which
 * saves the code and then applies it. Locale changes, whatever their source, come back through the
 * subscription held between OnEnable and OnDisable, which updates the highlight and emits
 * LocaleChanged.
 */
#include "game/foundation/localization/LocalizationManager.h"

#include "engine/core/Local.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/localization/BootLocale.h"
#include "game/foundation/localization/LanguageIconButton.h"

namespace Quillmere {

Signal<>& LocalizationManager::LocaleChanged() {
    // Local storage is looked up by type, so a type of its own keeps this signal apart from other
    // Signal<> objects.
    struct Notice : Signal<> {};
    return Local<Notice>();
}

void LocalizationManager::ApplyLocaleByCode(std::string_view code) {
    if (!Locale().Select(code)) Locale().Select(StringTables::Available().front());
}

void LocalizationManager::UpdateSelectionVisual(std::string_view selectedCode) const {
    LanguageIconButton::Highlight(languageButtons, selectedCode);
}

void LocalizationManager::OnCreate() {
    // Buttons assigned in the scene take precedence; the search runs only when the list is empty.
    if (languageButtons.empty())
        languageButtons = Object().GetAllInChildren<LanguageIconButton>(Search::IncludeInactive);
    for (const auto& button : languageButtons) {
        if (!button) continue;
        // The callback holds a Ref and tests it, because a button may outlive the manager.
        button->onClickLanguageCode = [manager = Ref(this)](const std::string& code) {
            if (manager) manager->Choose(code);
        };
    }
}

void LocalizationManager::OnEnable() {
    Locale().onChanged.Connect(*this, [this](const std::string& code) {
        UpdateSelectionVisual(code);
        LocaleChanged().Emit();
    });
}

void LocalizationManager::OnStart() {
    if (const std::string stored = Prefs().GetString(preferenceKey); !stored.empty()) {
        Apply(stored);
    } else if (BootLocale::ShouldShowFirstRunSelector()) {
        // The startup language is still a guess, so it is only highlighted. Nothing is stored
        // until a button is pressed.
        UpdateSelectionVisual(Locale().Selected());
    } else {
        // With nothing stored and no question pending, the device's language is saved at once and
        // later starts take the first branch.
        Choose(BootLocale::DeviceLocaleOrEnglish());
    }
}

void LocalizationManager::OnDisable() {
    Locale().onChanged.Disconnect(*this);
}

void LocalizationManager::Choose(const std::string& code) const {
    Prefs().SetString(preferenceKey, code);
    Prefs().Save();
    Apply(code);
}

void LocalizationManager::Apply(const std::string& code) const {
    ApplyLocaleByCode(code);
    UpdateSelectionVisual(code);
}

void LocalizationManager::Describe(Schema& schema) {
    schema.Field("languageButtons", languageButtons).Field("preferenceKey", preferenceKey);
}

} // namespace Quillmere
