#pragma once

#include "engine/ui/UiRect.h"

namespace Quillmere {

/// Fades or disables its element and everything below it.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    /// False disables the buttons.
    bool interactable = true;
    /// False lets touches through to what lies behind.
    bool takesTouches = true;

    void Describe(Schema& schema) override;
};

} // namespace Quillmere
