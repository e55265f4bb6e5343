#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/locale/Locale.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace Quillmere {

/// Plain UTF-8 text, never markup.
class Text : public Graphic {
public:
    /// May be changed at any time.
    TextStyle style;
    std::optional<Underlay> underlay;

    const std::string& GetText() const;
    /// Shows a fixed text, and ends any binding. Setting the same text again costs nothing.
    void SetText(std::string_view text);
    /// Shows a table entry, now and after every change of language, also while hidden.
    void Bind(LocalizedText entry);
    /// The same for a text that is put together: `compose` runs now and after every change of language.
    void Bind(std::function<std::string()> compose);

    /// The room that the text needs at the element's present width.
    Vec2 PreferredSize();

    void Describe(Schema& schema) override;
};

} // namespace Quillmere
