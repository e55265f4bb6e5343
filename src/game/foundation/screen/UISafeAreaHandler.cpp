/*
 * Turns the device's safe area, less the padding, into fractions of the screen and uses them as
 * the element's anchors. The original anchors are read at creation and put back when the handler
 * is switched off. Both setters apply at once, while the per-frame check applies again only when
 * the safe area has changed.
 */
#include "game/foundation/screen/UISafeAreaHandler.h"

#include "engine/device/Screen.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Ui.h"

namespace Quillmere {

void UISafeAreaHandler::SetUISafeAreaEnabled(bool enabled) {
    enableUISafeArea = enabled;
    Apply();
}

void UISafeAreaHandler::SetPadding(float top, float bottom, float left, float right) {
    topPadding = top;
    bottomPadding = bottom;
    leftPadding = left;
    rightPadding = right;
    Apply();
}

void UISafeAreaHandler::RestoreOriginalSettings() const {
    // Covers the element's own anchors; those of the children stay where Apply put them.
    if (_rect) Ui::Edit(_rect).Anchors(_originalAnchors.min, _originalAnchors.max);
}

void UISafeAreaHandler::OnCreate() {
    _rect = Get<UiRect>();
    // Must be read before the first Apply, which overwrites these anchors.
    if (_rect) _originalAnchors = {_rect->AnchorMin(), _rect->AnchorMax()};
    Apply();
}

void UISafeAreaHandler::OnUpdate() {
    if (enableUISafeArea && Screen().SafeArea() != _lastSafeArea) Apply();
}

void UISafeAreaHandler::Apply() {
    if (!enableUISafeArea || !_rect) return RestoreOriginalSettings();

    _lastSafeArea = Screen().SafeArea();
    // With a 1080 x 1920 screen, a safe area from (0, 47) to (1080, 1886), a top padding of 50 and
    // 20 elsewhere, the box runs from (20, 67) to (1060, 1836) in pixels, about (0.019, 0.035) to
    // (0.981, 0.956) as anchors.
    const Rect box{(_lastSafeArea.min + Vec2{leftPadding, bottomPadding}) / Screen().size,
                   (_lastSafeArea.max - Vec2{rightPadding, topPadding}) / Screen().size};
    Ui::Edit(_rect).Anchors(box.min, box.max);
    if (!applyToAllChildren) return;

    // Clamping first keeps an anchor outside 0 to 1 from landing outside the box.
    const auto intoBox = [&](Vec2 anchor) { return box.At({Clamp01(anchor.x), Clamp01(anchor.y)}); };
    for (const Ref<UiRect>& child : Object().GetAllInChildren<UiRect>()) {
        // The element itself already has the box as its anchors; mapping it again would shrink it
        // twice.
        if (child != _rect) child->SetAnchors(intoBox(child->AnchorMin()), intoBox(child->AnchorMax()));
    }
}

void UISafeAreaHandler::Describe(Schema& schema) {
    schema.Field("enableUISafeArea", enableUISafeArea).Field("applyToAllChildren", applyToAllChildren);
    schema.Field("topPadding", topPadding).Field("bottomPadding", bottomPadding);
    schema.Field("leftPadding", leftPadding).Field("rightPadding", rightPadding);
}

} // namespace Quillmere
