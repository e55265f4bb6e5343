/*
 * Turns queued touch, typing and wheel events into the input of one frame. BeginFrame drops the
 * touches that are over, marks the rest stationary and applies queued ones in order until Apply
 * refuses one, which then waits in front of those behind it. Typing and wheel movement are taken
 * over whole.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Local.h"

namespace Quillmere {

void InputState::QueueWheel(float notches, Vec2 position) {
    _queuedWheel += notches;
    _wheelPosition = position;
}

void InputState::CancelTouches() {
    _queuedTouches.clear();
    for (const Touch& touch : _touches) QueueTouch({touch.id, Touch::Phase::Cancelled, touch.position});
}

void InputState::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) touch.phase = Touch::Phase::Stationary;
    while (!_queuedTouches.empty() && Apply(_queuedTouches.front())) _queuedTouches.pop_front();

    _edits.clear();
    std::swap(_edits, _queuedEdits);
    _wheel = std::exchange(_queuedWheel, 0);
}

bool InputState::Apply(const Touch& event) {
    const auto touch = std::ranges::find(_touches, event.id, &Touch::id);
    if (touch == _touches.end()) {
        if (event.phase == Touch::Phase::Began) _touches.push_back(event);
        return true;
    }
    // When a tap queues Began and Ended together, Began shows now and Ended waits a frame.
    if (touch->phase == Touch::Phase::Began || touch->IsOver()) return false;
    if (event.phase == Touch::Phase::Began) {
        touch->phase = Touch::Phase::Cancelled; // its release was lost
        return false;
    }
    *touch = event;
    return true;
}

InputState& Input() {
    return Local<InputState>();
}

} // namespace Quillmere
