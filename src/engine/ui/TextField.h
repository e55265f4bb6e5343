#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace Quillmere {

/// One line of editable text. A tap gives it the focus; it then takes typed, composed and pasted text and backspace. A
/// long text scrolls inside the parent of `textView`.
class TextField : public Component, public PointerHandler {
public:
    Ref<Text> textView;
    /// Shown while the field is empty.
    Ref<Text> placeholder;
    /// The enter key.
    Signal<> onSubmit;

    /// Always valid UTF-8.
    const std::string& GetText() const;
    void SetText(std::string_view text);
    void Focus();
    bool HasFocus() const;
};

} // namespace Quillmere
