/*
 * Fits the main camera's viewport to the screen's safe area and can widen its view to make up for
 * the lost space. OnCreate records the camera's original settings, and Apply computes from those,
 * so repeated calls do not accumulate. OnUpdate applies again when the safe area changes. Without
 * a main camera at creation, the methods leave the view alone.
 */
#include "game/foundation/screen/SafeAreaController.h"

#include <algorithm>
#include <limits>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"

namespace Quillmere {

void SafeAreaController::SetSafeAreaEnabled(bool enabled) {
    enableSafeArea = enabled;
    Apply();
}

void SafeAreaController::SetCompensationEnabled(bool enabled) {
    compensateOrthographicSize = enabled;
    Apply();
}

void SafeAreaController::RestoreOriginalSettings() const {
    if (!_camera) return;
    _camera->viewport = _originalViewport;
    _camera->halfHeight = _originalHalfHeight;
}

void SafeAreaController::OnCreate() {
    _camera = Camera::Main();
    if (!_camera) return;
    _originalViewport = _camera->viewport;
    _originalHalfHeight = _camera->halfHeight;
    Apply();
}

void SafeAreaController::OnUpdate() {
    if (enableSafeArea && Screen().SafeArea() != _lastSafeArea) Apply();
}

int SafeAreaController::UpdateOrder() const {
    // The smallest possible value, so no component can have a lower order.
    return std::numeric_limits<int>::min();
}

void SafeAreaController::Apply() {
    if (!_camera) return;
    // Stored before Viewport reads it, and also what stops OnUpdate from applying the same area
    // again.
    if (enableSafeArea) _lastSafeArea = Screen().SafeArea();
    _camera->viewport = enableSafeArea ? Viewport() : _originalViewport;
    if (!compensateOrthographicSize) return;

    const float share = _camera->viewport.Width() * _camera->viewport.Height();
    const bool shrunk = enableSafeArea && share > 0 && share < 1;
    // Dividing by the root of the area share keeps the visible world area about equal. A viewport
    // of 0.8 by 0.8 has a share of 0.64, so a half height of 5 becomes 5 / 0.8 = 6.25. The test
    // for a positive share avoids dividing by zero.
    _camera->halfHeight = shrunk ? _originalHalfHeight / std::sqrt(share) : _originalHalfHeight;
}

Rect SafeAreaController::Viewport() const {
    // Turns pixels into fractions of the screen: on a height of 2000, a safe area from 100 to 1900
    // becomes 0.05 to 0.95.
    const Rect safe{_lastSafeArea.min / Screen().size, _lastSafeArea.max / Screen().size};
    if (!maintainAspectRatio) return safe;
    // Equal fractions of the width and the height have the screen's shape.
    const float side = std::min(safe.Width(), safe.Height());
    return Rect::Around(safe.Centre(), prioritizeWidth ? Vec2{side, safe.Height()} : Vec2{safe.Width(), side});
}

void SafeAreaController::Describe(Schema& schema) {
    schema.Field("enableSafeArea", enableSafeArea).Field("maintainAspectRatio", maintainAspectRatio);
    schema.Field("prioritizeWidth", prioritizeWidth).Field("compensateOrthographicSize", compensateOrthographicSize);
}

} // namespace Quillmere
