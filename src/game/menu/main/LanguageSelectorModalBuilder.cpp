/*
 * Lays out a page with a title and two language cards, and returns references to them without
 * showing the page. A click on either card goes through one handler, which applies the language,
 * turns the first-run question off, reports the choice and hides the page. The page stays in the
 * scene afterwards.
 */
#include "game/menu/main/LanguageSelectorModalBuilder.h"

#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/localization/BootLocale.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/UIIconLibrary.h"

namespace Quillmere::UI::Menu::LanguageSelectorModalBuilder {

namespace {

void OnSelect(std::string_view code, ObjectArg panel) {
    // What is reported below is the code that this call returns, which need not be the one passed
    // in.
    const std::string chosen = BootLocale::Choose(code);
    BootLocale::SetShouldShowFirstRunSelector(false);
    Analytics::Track("settings_language_selected_first_run", {{"lang", chosen}});
    panel->Hide();
}

Ui::Element<Button> LanguageCard(ObjectArg row, std::string_view name, Sprite flag, LocalizedText label) {
    const auto card = Ui::BlankButton(row, name, Palette::kBlue);
    Ui::Icon(card, "Icon", std::move(flag)).Anchors({0.1f, 0.25f}, {0.9f, 0.95f});
    Ui::Label(card, "Text", std::move(label)).Size(60).Anchors({0.05f, 0}, {0.95f, 0.25f}).At({0, 24});
    return card;
}

} // namespace

Refs Build(ObjectArg parent, Ref<UIIconLibrary> iconLibrary) {
    if (!parent) return {};
    const auto panel = Ui::Page(parent, "LanguageSelectorPanel");
    const auto title =
        Ui::Heading(panel, "Title", {"UI", "language_select_title", "Selecciona idioma"}, 96, 0.7f, 0.88f);

    const auto row = Ui::Group(panel, "ButtonsRow").Anchors({0.1f, 0.3f}, {0.9f, 0.62f});
    // Without a library the card gets an empty sprite and still works by its label.
    const Sprite spanishFlag = iconLibrary ? iconLibrary->languageEsIcon : Sprite();
    const Sprite englishFlag = iconLibrary ? iconLibrary->languageEnIcon : Sprite();
    // The cards take 48% of the row each, from 0 to 0.48 and from 0.52 to 1, which leaves a gap of
    // 4%.
    const auto spanish = LanguageCard(row, "ES_Button", spanishFlag, {"UI", "language_select_es", "ESPAÑOL"})
                             .Anchors({0, 0}, {0.48f, 1})
                             .OnClick([panel] { OnSelect(BootLocale::kSpanish, panel); });
    const auto english = LanguageCard(row, "EN_Button", englishFlag, {"UI", "language_select_en", "ENGLISH"})
                             .Anchors({0.52f, 0}, {1, 1})
                             .OnClick([panel] { OnSelect(BootLocale::kEnglish, panel); });
    return {&panel.Object(), spanish, english, title};
}

} // namespace Quillmere::UI::Menu::LanguageSelectorModalBuilder
