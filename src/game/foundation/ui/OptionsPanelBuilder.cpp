/*
 * Gives the scene's options panel its behaviour, whether it was authored in the scene or made by
 * LayOut. Build reuses a panel if it finds one; otherwise it lays one out, and both ways pass
 * through Refresh, which looks the parts up by path, binds them and shows the settings. Each
 * handler changes the stored setting first and then calls ShowSettings, so the panel mirrors the
 * store and keeps no values of its own. The panel and the close signal are shared through
 * Local<State>.
 */
#include "game/foundation/ui/OptionsPanelBuilder.h"

#include "engine/scene/Find.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/localization/BootLocale.h"
#include "game/foundation/localization/LanguageIconButton.h"
#include "game/foundation/services/SettingsManager.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/OptionsPanelLayout.h"
#include "game/foundation/ui/PartAt.h"
#include "game/foundation/ui/UIIconLibrary.h"

namespace Quillmere::UI::Menu::OptionsPanelBuilder {

namespace Events = Analytics::AnalyticsEvents::Settings;

namespace {

struct State {
    /// Reads as absent once its scene has gone.
    Ref<SceneObject> panel;
    Signal<> onClosed;
};

/// An authored panel may keep these buttons among its rows.
Ref<Button> WideButton(ObjectArg panel, const std::string& name) {
    // The place among the rows wins when both exist.
    const auto amongRows = PartAt<Button>(panel, "OptionsContent/" + name);
    return amongRows ? amongRows : PartAt<Button>(panel, name);
}

Refs FindParts(ObjectArg panel) {
    // The values fill Refs by position, so their order must follow the order of its fields. The
    // paths must match the names that the layout gives its elements.
    return {panel.Get(),
            PartAt<Button>(panel, "OptionsContent/AudioRow/AudioButton"),
            PartAt<Button>(panel, "OptionsContent/VibrationRow/VibrationButton"),
            PartAt<Image>(panel, "OptionsContent/AudioRow/AudioButton/DisabledOverlay"),
            PartAt<Image>(panel, "OptionsContent/VibrationRow/VibrationButton/DisabledOverlay"),
            panel->FindChild("OptionsContent/LanguageRow/LanguageIconsContainer"),
            PartAt<Button>(panel, "RestoreDefaultsButton"),
            PartAt<Button>(panel, "CloseOptionsIcon"),
            PartAt<Text>(panel, "OptionsTitle"),
            WideButton(panel, "InstructionsButton"),
            WideButton(panel, "CheckUpdatesButton")};
}

std::vector<Ref<LanguageIconButton>> LanguageIcons(const Refs& refs) {
    if (!refs.languageIconsContainer) return {};
    return refs.languageIconsContainer->GetAllInChildren<LanguageIconButton>(Search::IncludeInactive);
}

void ShowSettings(const Refs& refs) {
    // The overlay marks a switch that is off, hence the negation.
    if (refs.audioDisabledOverlay) refs.audioDisabledOverlay->Object().SetActive(!SettingsManager::IsAudioEnabled());
    if (refs.vibrationDisabledOverlay)
        refs.vibrationDisabledOverlay->Object().SetActive(!SettingsManager::IsVibrationEnabled());
    LanguageIconButton::Highlight(LanguageIcons(refs), Locale().Selected());
}

void ToggleAudio() {
    SettingsManager::SetAudioEnabled(!SettingsManager::IsAudioEnabled());
    // Read back after the change, so the event reports the new state and not the one before the
    // tap.
    Analytics::Track(Events::AudioToggled, {{"enabled", SettingsManager::IsAudioEnabled()}});
}

void ToggleVibration() {
    SettingsManager::SetVibrationEnabled(!SettingsManager::IsVibrationEnabled());
    Analytics::Track(Events::VibrationToggled, {{"enabled", SettingsManager::IsVibrationEnabled()}});
}

void SetLanguage(std::string_view code) {
    // Must be read before Choose, which changes the language. An empty previous language means a
    // first choice, which is not recorded as a change; nor is picking the same language again.
    const std::string previous = SettingsManager::GetLanguage();
    const std::string chosen = BootLocale::Choose(code);
    if (!previous.empty() && previous != chosen)
        Analytics::Track("language_changed", {{"lang_prev", previous}, {"lang_new", chosen}});
}

void ResetToDefaults() {
    SettingsManager::SetAudioEnabled(true);
    SettingsManager::SetVibrationEnabled(true);
    BootLocale::Choose(BootLocale::kSpanish);
    Analytics::Track(Events::RestoreDefaults);
}

void BindSetting(const Refs& refs, Ref<Button> button, void (*change)()) {
    if (!button) return;
    // Refs is captured by value, since the caller's copy is a local that is gone before a click
    // comes.
    button->SetOnClick([refs, change] {
        change();
        ShowSettings(refs);
    });
}

void BindHandlers(const Refs& refs) {
    BindSetting(refs, refs.audioButton, ToggleAudio);
    BindSetting(refs, refs.vibrationButton, ToggleVibration);
    BindSetting(refs, refs.restoreDefaultsButton, ResetToDefaults);
    if (!refs.closeIconButton) return;
    // Replaces the handler that Ui::CloseIcon gave the icon, so the panel is closed once and with
    // the context "options". The signal comes last, so listeners find the panel already hidden.
    refs.closeIconButton->SetOnClick([panel = refs.panel] {
        Ui::Close(panel, "options");
        OnClosed().Emit();
    });
}

void HookLanguageButtons(const Refs& refs) {
    for (const auto& icon : LanguageIcons(refs)) {
        icon->onClickLanguageCode = [refs](const std::string& code) {
            SetLanguage(code);
            ShowSettings(refs);
        };
    }
}

void FillEmptyCloseIcon(const Refs& refs, Ref<UIIconLibrary> library) {
    const Ref<Image> image = refs.closeIconButton ? refs.closeIconButton->Get<Image>() : nullptr;
    // An icon that already has a sprite is left alone, and so is an empty one when the library has
    // nothing to offer.
    if (!image || image->sprite || !library || !library->closeIcon) return;
    // White undoes the faint tint that the layout gives an icon without a sprite. The "X" that
    // stood in for it is then hidden; Close accepts a panel without that child.
    Ui::Edit(image).Tint(Colors::kWhite).Mode(Image::Mode::Fit)->sprite = library->closeIcon;
    Ui::Close(image->Object().FindChild("X"));
}

} // namespace

Refs Build(ObjectArg parent, const Settings& settings) {
    // A reference into the shared state, so the assignment below is what lets the next call find
    // the panel.
    Ref<SceneObject>& panel = Local<State>().panel;
    // The remembered panel goes first, then one found by name. For an existing panel only the icon
    // library of the settings matters; the layout options apply to a new one.
    if (const auto existing = panel ? panel : FindObject("OptionsPanel"))
        return Refresh(existing, settings.iconLibrary);

    // A guess that the first-run selector asks about is the player's to confirm, not ours to store.
    if (SettingsManager::GetLanguage().empty() && !BootLocale::ShouldShowFirstRunSelector())
        BootLocale::Choose(BootLocale::DeviceLocaleOrEnglish());
    panel = LayOut(parent, settings);
    const Refs refs = Refresh(panel, settings.iconLibrary);
    HookLanguageButtons(refs);
    return refs;
}

Refs Refresh(ObjectArg panel, Ref<UIIconLibrary> iconLibrary) {
    // Returns Refs with every part absent, so callers can pass on a panel that may not exist.
    if (!panel) return {};
    const Refs refs = FindParts(panel);
    FillEmptyCloseIcon(refs, iconLibrary ? iconLibrary : UIIconLibrary::GetOrFind());
    BindHandlers(refs);
    ShowSettings(refs);
    return refs;
}

Signal<>& OnClosed() {
    return Local<State>().onClosed;
}

} // namespace Quillmere::UI::Menu::OptionsPanelBuilder
