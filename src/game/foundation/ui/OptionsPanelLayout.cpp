/*
 * Lays out a new options panel from Kit elements: heading, rows, buttons and close icon, each
 * placed by fractions of its parent. The element names form the paths by which OptionsPanelBuilder
 * later finds the parts, so a name changed here must be changed there too. Sprites come through
 * IconOr, and a missing one changes what is built: a language without a flag may be dropped, and
 * the close icon may become a letter.
 */
#include "game/foundation/ui/OptionsPanelLayout.h"

#include <algorithm>

#include "game/foundation/localization/BootLocale.h"
#include "game/foundation/localization/LanguageIconButton.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/UIIconLibrary.h"

namespace Quillmere::UI::Menu::OptionsPanelBuilder {

namespace {

struct Language {
    std::string_view code;
    Sprite flag;
};

// The member pointer says which icon to take. A library in the settings replaces the shared one
// altogether: if it lacks the icon, the fallback is next and the shared library is not asked.
Sprite IconOr(const Settings& settings, Sprite UIIconLibrary::* icon, const Sprite& fallback = {}) {
    const Sprite own = settings.iconLibrary ? (*settings.iconLibrary).*icon : UIIconLibrary::IconOf(icon);
    return own ? own : fallback;
}

Ui::Element<Text> AddRowLabel(ObjectArg row, LocalizedText label, float right) {
    // The card reaches 6 units above and below the row, and sits behind the label and whatever
    // else the row receives.
    Ui::CardBehind(row, {0, 6});
    const auto text = Ui::Label(row, "Label", std::move(label)).Size(72).Aligned(Align::Left);
    return text.Anchors({0, 0}, {right, 1}).Offsets({32, 0}, {});
}

Ui::Element<UiRect> BuildToggleRow(ObjectArg content, const std::string& name, LocalizedText label, const Sprite& icon,
                                   const Sprite& overlay) {
    // "Audio" yields "AudioRow" and "AudioButton", as in the path
    // "OptionsContent/AudioRow/AudioButton" that the builder looks up.
    const auto row = Ui::Group(content, name + "Row");
    AddRowLabel(row, std::move(label), 0.7f);
    const auto button = Ui::BlankButton(row, name + "Button", Palette::kSlate);
    button.Anchors({0.75f, 0.15f}, {0.95f, 0.85f}).SizeDelta({0, 24});
    Ui::Icon(button, "Icon", icon).Anchors({0.1f, 0.1f}, {0.9f, 0.9f}).Offsets({0, 8}, {}).Untouchable();
    // Both pictures are untouchable, so a tap on them reaches the button beneath.
    Ui::Icon(button, "DisabledOverlay", overlay).Stretch().Offsets({0, 14}, {0, -6}).Untouchable();
    return row;
}

/// Those that have a flag, or all of them when none has.
std::vector<Language> OfferedLanguages(const Settings& settings) {
    std::vector<Language> languages{{BootLocale::kSpanish, IconOr(settings, &UIIconLibrary::languageEsIcon)},
                                    {BootLocale::kEnglish, IconOr(settings, &UIIconLibrary::languageEnIcon)}};
    const auto lacksFlag = [](const Language& language) { return !language.flag; };
    // With a flag for Spanish alone, only Spanish is offered; with no flags at all, both stay. The
    // list is therefore never empty, which AddLanguageIcons relies on when it divides by its size.
    if (!std::ranges::all_of(languages, lacksFlag)) std::erase_if(languages, lacksFlag);
    return languages;
}

void AddLanguageIcons(ObjectArg container, const std::vector<Language>& languages) {
    // The icons share the container evenly: two languages take 0 to 0.5 and 0.5 to 1.
    const float width = 1.0f / static_cast<float>(languages.size());
    float left = 0;
    for (const auto& [code, flag] : languages) {
        const auto icon = Ui::Icon(container, "Lang_" + std::string(code), flag).Anchors({left, 0}, {left + width, 1});
        const auto language = icon.With<Button>().With<LanguageIconButton>();
        language->languageCode = code;
        language->highlightFrame = Ui::Frame(icon, "Highlight", Palette::kAmber).Inset(-4).Hidden();
        left += width;
    }
}

void AddRows(ObjectArg panel, const Settings& settings) {
    // Inside this group the rows run from 0.7 to 1, 0.35 to 0.65 and 0 to 0.3, which leaves a gap
    // of 0.05 between them.
    const auto content = Ui::Group(panel, "OptionsContent").Anchors({0.1f, 0.6f}, {0.9f, 0.86f});
    const Sprite sound = IconOr(settings, &UIIconLibrary::soundIcon, settings.soundIconFallback);
    const Sprite vibration = IconOr(settings, &UIIconLibrary::vibrationIcon, settings.vibrationIconFallback);
    const Sprite overlay = IconOr(settings, &UIIconLibrary::disabledOverlayIcon, settings.disabledOverlayFallback);
    BuildToggleRow(content, "Audio", {"UI", "options_audio", "Audio"}, sound, overlay).Anchors({0, 0.7f}, {1, 1});
    BuildToggleRow(content, "Vibration", {"UI", "options_vibration", "Vibración"}, vibration, overlay)
        .Anchors({0, 0.35f}, {1, 0.65f});

    const auto row = Ui::Group(content, "LanguageRow").Anchors({0, 0}, {1, 0.3f});
    AddRowLabel(row, {"UI", "options_language", "Idioma"}, 0.5f);
    const auto container = Ui::Group(row, "LanguageIconsContainer").Anchors({0.55f, 0.1f}, {0.95f, 0.9f});
    // The container is made even when it stays empty, so the builder still finds it.
    if (settings.createLanguageIconsIfEmpty) AddLanguageIcons(container, OfferedLanguages(settings));
}

void AddButtons(ObjectArg panel, const Settings& settings) {
    if (settings.includeInstructionsButton) {
        Ui::TextButton(panel, "InstructionsButton", {"UI", "options_instructions", "INSTRUCCIONES"}, {.fontSize = 72})
            .Anchors({0.1f, 0.2f}, {0.9f, 0.38f});
    }
    if (settings.includeUpdatesButton) {
        // Above the instructions button, which ends at 0.38, the updates button spans 0.4 to 0.58
        // and stays below the rows at 0.6. Without that button it takes its place, from 0.2 to
        // 0.38.
        const float bottom = settings.includeInstructionsButton ? 0.4f : 0.2f;
        Ui::TextButton(panel, "CheckUpdatesButton", {"UI", "options_check_updates", "COMPROBAR ACTUALIZACIONES"},
                       {.fontSize = 64})
            .Anchors({0.1f, bottom}, {0.9f, bottom + 0.18f});
    }
    constexpr Ui::ButtonStyle kRestoreStyle{.fontSize = 84, .face = Palette::kSlate, .bold = true};
    Ui::TextButton(panel, "RestoreDefaultsButton", {"UI", "options_restore", "RESTABLECER"}, kRestoreStyle)
        .Anchors({0.1f, 0.03f}, {0.9f, 0.18f});
}

void AddCloseIcon(ObjectArg panel, const Settings& settings) {
    const Sprite sprite =
        settings.closePanelSprite ? settings.closePanelSprite : IconOr(settings, &UIIconLibrary::closeIcon);
    // The context is left empty because the builder binds its own handler, which names the panel.
    const auto icon = Ui::CloseIcon(panel, "CloseOptionsIcon", {}, sprite).With<Image>();
    if (sprite) return;
    // Ui::CloseIcon puts in the shared sprite when it is given none, so that is cleared again
    // here. The empty sprite is also how FillEmptyCloseIcon recognises an icon that it may fill
    // later, and "X" is the child it then hides.
    icon.Tint({1, 1, 1, 0.4f})->sprite = {};
    Ui::Label(icon, "X", "✕").Size(64).Stretch();
}

} // namespace

// The panel stays hidden, as Ui::Dialog makes it, and its switches do nothing until Refresh has
// bound them.
Ref<SceneObject> LayOut(ObjectArg parent, const Settings& settings) {
    const auto panel = Ui::Dialog(parent, "OptionsPanel");
    Ui::Heading(panel, "OptionsTitle", {"UI", "menu_options_title", "OPCIONES"});
    AddRows(panel, settings);
    AddButtons(panel, settings);
    AddCloseIcon(panel, settings);
    return &panel.Object();
}

} // namespace Quillmere::UI::Menu::OptionsPanelBuilder
