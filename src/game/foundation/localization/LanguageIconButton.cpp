/*
 * Reports a press together with the button's language code, and shows whether that language is
 * selected. The owner supplies the callback and calls Highlight over its whole set of buttons.
 */
#include "game/foundation/localization/LanguageIconButton.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quillmere {

namespace {

constexpr float kUnselectedAlpha = 0.85f;

} // namespace

void LanguageIconButton::Highlight(const std::vector<Ref<LanguageIconButton>>& buttons, std::string_view code) {
    for (const auto& button : buttons) {
        // Empty references are skipped. Codes are compared exactly, so "es" does not select a
        // button for "es-ES".
        if (button) button->SetSelected(button->languageCode == code);
    }
}

void LanguageIconButton::SetSelected(bool selected) const {
    if (highlightFrame) highlightFrame->Object().SetActive(selected);
    // The image is reset to white, so a tint set elsewhere is lost; only the alpha tells the two
    // states apart.
    if (const auto image = Get<Image>()) image->color = Colors::kWhite.WithAlpha(selected ? 1 : kUnselectedAlpha);
}

void LanguageIconButton::OnCreate() {
    GetOrAdd<Button>()->onClick.Connect(*this, [this] {
        if (onClickLanguageCode) onClickLanguageCode(languageCode);
    });
}

void LanguageIconButton::Describe(Schema& schema) {
    schema.Field("languageCode", languageCode).Field("highlightFrame", highlightFrame);
}

} // namespace Quillmere
