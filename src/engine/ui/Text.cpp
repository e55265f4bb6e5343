/*
 * Keeps a string that is either fixed or composed again on each change of language, and lays it
 * out when it is drawn or its ink is asked for. New strings pass through `Store`, which raises the
 * revision only on a real change.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Schema.h"

namespace Quillmere {

void Text::SetText(std::string_view text) {
    _compose = nullptr;
    Store(text);
}

void Text::Bind(LocalizedText entry) {
    Bind([entry = std::move(entry)] { return Locale().Get(entry); });
}

// `compose` must not be empty, since it is called at once. One connection serves all later
// bindings, because it looks up `_compose` when it runs; `SetText` clears that and so silences it.
void Text::Bind(std::function<std::string()> compose) {
    _compose = std::move(compose);
    Store(_compose());
    if (Locale().onChanged.IsConnected(*this)) return;
    Locale().onChanged.Connect(*this, [this](const std::string& /*code*/) {
        if (_compose) Store(_compose());
    });
}

void Text::SetDecimal(double value, int decimals, std::string_view unit) {
    // The unit is copied, as the view may not outlive the binding.
    Bind([value, decimals, unit = std::string(unit)] { return Locale().Decimal(value, decimals) + unit; });
}

Vec2 Text::PreferredSize() {
    return NaturalSize(Placement().Size().x);
}

void Text::Paint(Painter& painter, const Rect& area, Color tint) {
    const TextLayout& layout = LaidOut(area.Size());
    layout.Draw(painter, area.min, {tint, underlay});
    if (showsCaret) painter.Fill({area.min + layout.Caret().min, area.min + layout.Caret().max}, tint);
}

Vec2 Text::NaturalSize(float maxWidth) {
    return TextLayout::Measure(_text, style, maxWidth);
}

// The style is a public field that can change unannounced, so it is compared with the last copy
// here.
int Text::Revision() {
    if (style != _revisedStyle) {
        _revisedStyle = style;
        ++_revision;
    }
    return _revision;
}

void Text::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Field("text", _text).Field("size", style.size).Field("align", style.align).Field("bold", style.bold);
    schema.Field("wraps", style.wraps).Field("overflow", style.overflow);
}

void Text::Store(std::string_view text) {
    if (text == _text) return;
    _text = text;
    ++_revision;
}

const TextLayout& Text::LaidOut(Vec2 boxSize) {
    // The size of a moving element wavers in its last digits.
    const bool sameBox = Distance(boxSize, _layoutSize) < 1e-3f;
    if (std::exchange(_layoutRevision, Revision()) != _revision || !sameBox) {
        // Recorded only with a new layout, so that many tiny changes of size still add up to one
        // that counts.
        _layoutSize = boxSize;
        _layout.Set(_text, style, boxSize);
    }
    return _layout;
}

} // namespace Quillmere
