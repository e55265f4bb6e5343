#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace Quillmere {

struct TextEdit;

/// One line of editable text. A tap gives it the focus; it then takes typed, composed and pasted text and backspace. A
/// long text scrolls inside the parent of `textView`.
class TextField : public UiComponent, public PointerHandler {
public:
    Ref<Text> textView;
    /// Shown while the field is empty.
    Ref<Text> placeholder;
    /// The enter key.
    Signal<> onSubmit;

    /// Always valid UTF-8.
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    void Focus();

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { Focus(); }
    void OnStart() override { Refresh(); }
    void OnUpdate() override;
    void OnDisable() override { Blur(); }

    void Blur();
    bool WasTouchedElsewhere() const;
    void Apply(const TextEdit& edit);
    void Refresh();

    std::string _text;
    std::string _composition;
    bool _focused = false;
    float _lastEditAt = 0;
};

} // namespace Quillmere
