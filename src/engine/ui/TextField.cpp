/*
 * Edits one line of text from the frame's input while focused, and shows it through a separate
 * text view. Committed text and the input method's unfinished composition are kept apart and
 * joined only for display. Edits, `SetText` and loss of focus end in `Refresh`, which updates the
 * placeholder, the shown text and its alignment.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace Quillmere {

namespace {

constexpr float kBlinkSeconds = 1;
/// More than any field has room to show, so that a huge text costs no more to draw than a long one.
constexpr std::size_t kShownBytes = 512;
/// Kept free for the caret, in ems.
constexpr float kCaretRoom = 0.25f;

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80;
}

/// Valid UTF-8 on one line.
std::string Cleaned(std::string_view text) {
    std::string cleaned;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        // Drops line breaks and other control characters below the space, except tabs: "a", a line
        // break and "b" become "ab".
        if (character >= U' ' || character == U'\t') AppendCharacter(cleaned, character);
    }
    return cleaned;
}

/// The start of the character that a byte belongs to.
std::size_t CharacterStart(const std::string& text, std::size_t byte) {
    while (byte > 0 && IsContinuationByte(text[byte])) --byte;
    return byte;
}

} // namespace

void TextField::SetText(std::string_view text) {
    _text = Cleaned(text);
    _composition.clear();
    Refresh();
}

void TextField::Focus() {
    _focused = true;
    _lastEditAt = Clock().RealNow();
    Input().wantsText = true;
}

void TextField::OnUpdate() {
    if (_focused && WasTouchedElsewhere()) Blur();
    for (const TextEdit& edit : Input().TextEdits()) {
        // Checked for each edit, since a submit handler may take the focus away midway.
        if (_focused) Apply(edit);
    }
    // Counted from the last edit, so the caret stays lit while typing: it shows at 0.3 seconds and
    // is dark at 0.7.
    const bool caretLit = std::fmod(Clock().RealNow() - _lastEditAt, kBlinkSeconds) < kBlinkSeconds / 2;
    if (textView) textView->showsCaret = _focused && caretLit;
}

void TextField::Blur() {
    // Without focus this leaves `wantsText` alone, which another field may have set.
    if (!std::exchange(_focused, false)) return;
    Input().wantsText = false;
    _composition.clear();
    Refresh();
}

bool TextField::WasTouchedElsewhere() const {
    return std::ranges::any_of(Input().Touches(), [this](const Touch& touch) {
        if (touch.phase != Touch::Phase::Began) return false;
        const Ref<SceneObject> hit = Interface().HitAt(touch.position);
        return !hit || !hit->IsInside(Object());
    });
}

void TextField::Apply(const TextEdit& edit) {
    // Each edit ends the composition before it: an insert replaces it, and a backspace then
    // removes only that and spares the committed text.
    const bool wasComposing = !std::exchange(_composition, {}).empty();
    switch (edit.kind) {
        case TextEdit::Kind::Insert: _text += Cleaned(edit.text); break;
        case TextEdit::Kind::Compose: _composition = Cleaned(edit.text); break;
        case TextEdit::Kind::Backspace:
            // Removes a whole character: for a two-byte one it steps back from the last byte to
            // the first and cuts there.
            if (!wasComposing && !_text.empty()) _text.resize(CharacterStart(_text, _text.size() - 1));
            break;
        case TextEdit::Kind::Submit: onSubmit.Emit(); break;
    }
    _lastEditAt = Clock().RealNow();
    Refresh();
}

void TextField::Refresh() {
    const std::string whole = _text + _composition;
    if (placeholder) placeholder->Object().SetActive(whole.empty());
    if (!textView) return;

    // Only the end is shown: of 600 bytes it starts at byte 88, or earlier if that is inside a
    // character.
    textView->SetText(
        std::string_view(whole).substr(CharacterStart(whole, whole.size() - std::min(whole.size(), kShownBytes))));
    // Set before measuring, as `PreferredSize` depends on the style.
    textView->style.wraps = false;
    // A text that is too long keeps its end in view.
    const float caretRoom = textView->style.size * kCaretRoom;
    const bool tooLong = textView->PreferredSize().x + caretRoom > textView->Placement().Size().x;
    textView->style.align = tooLong ? Align::Right : Align::Left;
    // A text that is too long is shifted left to leave room for the caret, 10 units at a size of
    // 40.
    textView->Placement().SetAnchoredPosition({tooLong ? -caretRoom : 0, 0});
    // The parent's mask cuts off what sticks out on the left.
    if (const auto area = textView->Object().Parent()) area->GetOrAdd<Mask>();
}

} // namespace Quillmere
