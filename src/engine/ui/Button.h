#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"

namespace Quillmere {

/// Makes its element clickable, and tints the graphic on the same object by its state.
class Button : public UiComponent, public PointerHandler {
public:
    struct Tints {
        Color normal;
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Signal<> onClick;
    bool interactable = true;
    Tints tints;

    /// Makes this the only handler, so that wiring a button again never doubles its click.
    void SetOnClick(std::function<void()> handler);
    /// Its own switch, and those of the canvas groups above it.
    bool IsInteractable() const;
    /// For the toolkit, which knows what the groups above say.
    Color CurrentTint(bool groupsInteractable) const;

    void Describe(Schema& schema) override;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { _pressed = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { _pressed = false; }
    void OnPointerExit(const PointerEvent& /*event*/) override { _pressed = false; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override { _pressed = false; }

    bool _pressed = false;
};

} // namespace Quillmere
