/*
 * Keeps a decision button's state and its label's opacity in step, for panel and sheet alike.
 */
#include "game/play/inspection/DecisionButtons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Quillmere {

namespace {

constexpr float kDisabledLabelAlpha = 0.4f;
constexpr Color kDisabledTint{1, 1, 1, 0.5f};

} // namespace

void SetButtonInteractable(Ref<Button> button, bool interactable) {
    if (!button) return;
    button->interactable = interactable;
    button->tints.disabled = kDisabledTint;
    // The label is optional, and is found even while inactive, so it is right when shown.
    if (const auto label = button->Object().GetInChildren<Text>(Search::IncludeInactive)) {
        label->color.a = interactable ? 1 : kDisabledLabelAlpha;
    }
}

} // namespace Quillmere
