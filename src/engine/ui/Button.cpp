/*
 * Decides whether a button reacts and how it is tinted. Pointer events only track the pressed
 * state; whether the button is enabled is checked when the click arrives.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Schema.h"
#include "engine/ui/CanvasGroup.h"

namespace Quillmere {

// An empty handler leaves the button with none.
void Button::SetOnClick(std::function<void()> handler) {
    onClick.Clear();
    if (handler) onClick.Connect(std::move(handler));
}

bool Button::IsInteractable() const {
    for (Ref<SceneObject> object = &Object(); object; object = object->Parent()) {
        if (const auto group = object->Get<CanvasGroup>(); group && !group->interactable) return false;
    }
    return interactable;
}

// Disabled wins over pressed, as a button can be disabled while held down.
Color Button::CurrentTint(bool groupsInteractable) const {
    if (!interactable || !groupsInteractable) return tints.disabled;
    return _pressed ? tints.pressed : tints.normal;
}

void Button::Describe(Schema& schema) {
    schema.Field("interactable", interactable);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) onClick.Emit();
}

} // namespace Quillmere
