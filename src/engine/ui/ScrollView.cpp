#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/scene/Clock.h"

namespace Quillmere {

namespace {

constexpr float kUnitsPerNotch = 140;
/// The share of its speed that gliding content keeps after a second.
constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kSlowestGlide = 10;
/// Content that moves slower than this can be tapped.
constexpr float kFastestTappable = 200;
constexpr float kSpringPerSecond = 14;
/// How quickly the glide speed follows the finger's.
constexpr float kFollowPerSecond = 15;
/// How much of a drag beyond an end the content follows.
constexpr float kOverdragShare = 0.35f;

} // namespace

void ScrollView::ScrollToTop() {
    _velocity = 0;
    if (!content) return;
    content->Size(); // where its top is depends on its height
    SetOffset(0);
}

bool ScrollView::Grab() {
    _held = true;
    return std::abs(std::exchange(_velocity, 0)) > kFastestTappable;
}

void ScrollView::Drag(float pixels) {
    if (!content) return;
    const float units = Placement().ToScreen().Inverse().ApplyToDirection({0, pixels}).y;
    const float from = Offset();
    const float within = Limited(from + units) - Limited(from);
    SetOffset(from + within + (units - within) * kOverdragShare);
    _draggedThisFrame += units;
}

void ScrollView::Wheel(float notches) {
    _velocity = 0;
    if (content) SetOffset(Limited(Offset() - notches * kUnitsPerNotch));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Clock().RealDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (!content || seconds <= 0) return;
    if (_held) {
        _velocity = Lerp(_velocity, dragged / seconds, kFollowPerSecond * seconds);
        return;
    }

    const float offset = Offset() + _velocity * seconds;
    const float beyond = offset - Limited(offset);
    const float sprung = std::abs(beyond) < 1 ? 0 : beyond * std::exp(-kSpringPerSecond * seconds);
    if (_velocity != 0 || beyond != 0) SetOffset(Limited(offset) + sprung);
    _velocity *= beyond != 0 ? std::exp(-2 * kSpringPerSecond * seconds) : std::pow(kSpeedKeptPerSecond, seconds);
    if (std::abs(_velocity) < kSlowestGlide) _velocity = 0;
}

void ScrollView::OnDisable() {
    _held = false;
    _velocity = 0;
}

float ScrollView::ViewHeight() const {
    return (viewport ? *viewport : Placement()).CurrentSize().y;
}

float ScrollView::Offset() const {
    const Vec2 view{0, ViewHeight()};
    return content->ToParent(view).Apply(content->SizeIn(view)).y - view.y;
}

void ScrollView::SetOffset(float offset) const {
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2{0, offset - Offset()});
}

float ScrollView::Limited(float offset) const {
    return Clamp(offset, 0.0f, std::max(0.0f, content->CurrentSize().y - ViewHeight()));
}

} // namespace Quillmere
