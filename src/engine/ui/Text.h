#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/locale/Locale.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Quillmere {

/// Plain UTF-8 text, never markup.
class Text : public Graphic {
public:
    /// May be changed at any time.
    TextStyle style;
    std::optional<Underlay> underlay;
    /// A bar after the last character, for a text field.
    bool showsCaret = false;

    const std::string& GetText() const { return _text; }
    /// Shows a fixed text, and ends any binding. Setting the same text again costs nothing.
    void SetText(std::string_view text);
    /// Shows a table entry, now and after every change of language, also while hidden.
    void Bind(LocalizedText entry);
    /// The same for a text that is put together: `compose` runs now and after every change of language.
    void Bind(std::function<std::string()> compose);
    /// A number with a fixed count of decimals, then `unit`, as the selected language writes it: bound like a table
    /// entry, so that it follows a change of language at once.
    void SetDecimal(double value, int decimals, std::string_view unit = {});

    /// The room that the text needs at the element's present width.
    Vec2 PreferredSize();

    /// What the glyphs cover in a box of some size.
    Rect Ink(Vec2 boxSize) { return LaidOut(boxSize).Ink(); }

    void Paint(Painter& painter, const Rect& area, Color tint) override;
    Vec2 NaturalSize(float maxWidth) override;
    int Revision() override;
    void Describe(Schema& schema) override;

private:
    void Store(std::string_view text);
    const TextLayout& LaidOut(Vec2 boxSize);

    std::string _text;
    std::function<std::string()> _compose;
    int _revision = 0;
    TextStyle _revisedStyle;

    TextLayout _layout;
    int _layoutRevision = -1;
    Vec2 _layoutSize;
};

} // namespace Quillmere
