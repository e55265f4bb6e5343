/*
 * Follows each finger from press to release and decides whether it belongs to a handler object or
 * to a scroll view. `Begin` hit-tests once and fixes both candidates, and later events go to
 * those, wherever the finger is. When a drag starts, the scroll view takes over and the handlers
 * hear a release without a click. The wheel is separate and goes to the scroll view under its own
 * position.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiSystem.h"

namespace Quillmere {

namespace {

/// How far a finger may wander before it drags, as a share of the screen's height.
constexpr float kDragThreshold = 0.008f;

Ref<SceneObject> HandlerObjectFor(Ref<SceneObject> hit) {
    while (hit && !hit->Get<PointerHandler>()) hit = hit->Parent();
    return hit;
}

Ref<ScrollView> ScrollViewFor(Ref<SceneObject> hit) {
    return hit ? hit->GetInParents<ScrollView>() : nullptr;
}

// A null target is allowed and nothing is sent; components that are not running are passed over.
void Send(Ref<SceneObject> target, void (PointerHandler::*event)(const PointerEvent&), const Touch& touch) {
    // By position, checking as it goes: a handler may change or destroy the object.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i];
        auto* handler = component->IsRunning() ? dynamic_cast<PointerHandler*>(component) : nullptr;
        if (handler) Guarded([&] { (handler->*event)({touch.id, touch.position}); });
    }
}

// A child with a handler of its own does not count as its parent here, since the nearest handler
// object must be the target itself.
bool IsOver(Ref<SceneObject> target, const Touch& touch) {
    return target && HandlerObjectFor(Interface().HitAt(touch.position)) == target;
}

} // namespace

void PointerRouter::Deliver() {
    for (const Touch& touch : Input().Touches()) {
        const auto press = std::ranges::find(_presses, touch.id, &Press::touchId);
        if (touch.phase == Touch::Phase::Began) {
            _presses.push_back(Begin(touch));
        } else if (press != _presses.end() && touch.IsOver()) {
            End(*press, touch);
            _presses.erase(press);
        } else if (press != _presses.end() && touch.phase == Touch::Phase::Moved) {
            Move(*press, touch);
        }
    }
    if (Input().Wheel() == 0) return;
    if (const auto scroll = ScrollViewFor(Interface().HitAt(Input().WheelPosition()))) scroll->Wheel(Input().Wheel());
}

PointerRouter::Press PointerRouter::Begin(const Touch& touch) {
    const Ref<SceneObject> hit = Interface().HitAt(touch.position);
    Press press{.touchId = touch.id, .scroll = ScrollViewFor(hit), .anchor = touch.position};
    // If the content was still gliding fast, this touch only stops it: the target stays null, so
    // no handler hears of it.
    press.dragging = press.scroll && press.scroll->Grab();
    if (!press.dragging) press.target = HandlerObjectFor(hit);
    Send(press.target, &PointerHandler::OnPointerDown, touch);
    return press;
}

void PointerRouter::Move(Press& press, const Touch& touch) {
    // On a screen 1000 pixels high a drag starts beyond 8 pixels, in any direction.
    if (press.scroll && !press.dragging && Distance(touch.position, press.anchor) > kDragThreshold * Screen().size.y) {
        press.dragging = true;
        // The target is cleared as it is told, so `End` sends it neither a second release nor a
        // click.
        Send(std::exchange(press.target, nullptr), &PointerHandler::OnPointerUp, touch);
    }
    if (press.scroll && press.dragging)
        press.scroll->Drag(touch.position.y - std::exchange(press.anchor, touch.position).y);
    if (press.target && !press.exited && !IsOver(press.target, touch)) {
        press.exited = true;
        Send(press.target, &PointerHandler::OnPointerExit, touch);
    }
}

void PointerRouter::End(const Press& press, const Touch& touch) {
    if (press.scroll) press.scroll->LetGo();
    // Decided before the release is sent, because a handler may move or destroy what lies under
    // the finger.
    const bool clicked = touch.phase == Touch::Phase::Ended && IsOver(press.target, touch);
    Send(press.target, &PointerHandler::OnPointerUp, touch);
    if (clicked) Send(press.target, &PointerHandler::OnPointerClick, touch);
}

} // namespace Quillmere
