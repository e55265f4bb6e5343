/*
 * Veils the children of a canvas that an open panel covers, by adding a CanvasGroup of zero alpha
 * to each. A change in the hierarchy only sets a flag, and the next late update drops the old
 * veils and works them all out again. Children are walked from last to first, so a panel is known
 * before whatever lies behind it.
 */
#include "game/menu/main/PanelStack.h"

#include <algorithm>
#include <ranges>

#include "game/foundation/ui/Kit.h"

namespace Quillmere {

namespace {

constexpr float kTolerancePixels = 0.5f;

bool IsPanel(const SceneObject& object) {
    const auto image = object.Get<Image>();
    // A panel is a plain fill without a sprite, at least as opaque as the backdrop.
    return image && !image->sprite && image->color.a >= Ui::kBackdrop.a;
}

bool Covers(const Rect& panel, const Rect& element) {
    // An element of 100 by 50 with 100 by 49.6 of it overlapped is off by 0.4 pixels and still
    // counts as covered.
    return Distance(panel.Intersection(element).Size(), element.Size()) <= kTolerancePixels;
}

} // namespace

void PanelStack::OnLateUpdate() {
    if (!_changed) return;
    // The old veils go first, since the loop below skips a child that has a CanvasGroup.
    for (const auto& veil : _veils) {
        if (veil) veil->Destroy();
    }
    _veils.clear();

    std::vector<Rect> panelsInFront;
    for (SceneObject* child : std::views::reverse(Object().Children())) {
        const auto placement = child->Get<UiRect>();
        // A child with a group of its own is faded by somebody else.
        if (!placement || !child->IsActive() || child == backdrop.Get() || child->Get<CanvasGroup>()) continue;
        const Rect area = placement->ScreenRect();
        if (std::ranges::any_of(panelsInFront, [&](const Rect& panel) { return Covers(panel, area); })) {
            _veils.push_back(child->Add<CanvasGroup>([](CanvasGroup& veil) { veil.alpha = 0; }));
        } else if (IsPanel(*child)) {
            panelsInFront.push_back(area);
        }
    }
    _changed = false;
}

} // namespace Quillmere
