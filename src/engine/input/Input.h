#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Quillmere {

/// A finger on the screen, or the mouse while its left button is down. It is `Began` for exactly one frame and ends in
/// a later one, however quick the tap. Positions are screen pixels from the bottom left.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };
    static constexpr int kMouseId = -2;

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position;

    bool IsMouse() const { return id == kMouseId; }
    bool IsOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// One step of typing.
struct TextEdit {
    enum class Kind { Insert, Compose, Backspace, Submit };

    Kind kind = Kind::Insert;
    /// What was typed or pasted, or the unfinished composition. Not necessarily valid UTF-8.
    std::string text;
};

/// The input of the current frame. The window or the driver queues events, and they show from the next frame on.
class InputState {
public:
    const std::vector<Touch>& Touches() const { return _touches; }
    const std::vector<TextEdit>& TextEdits() const { return _edits; }
    /// Notches of the wheel, positive away from the user, turned with the mouse at `WheelPosition`.
    float Wheel() const { return _wheel; }
    Vec2 WheelPosition() const { return _wheelPosition; }

    /// Set by a text field that has the focus, so that the device shows its keyboard.
    bool wantsText = false;

    void QueueTouch(const Touch& event) { _queuedTouches.push_back(event); }
    void QueueTextEdit(TextEdit edit) { _queuedEdits.push_back(std::move(edit)); }
    void QueueWheel(float notches, Vec2 position);
    /// Ends every touch without a click, as when the application loses focus.
    void CancelTouches();
    void BeginFrame();

private:
    /// False when the event has to wait for the next frame.
    bool Apply(const Touch& event);

    std::vector<Touch> _touches;
    std::deque<Touch> _queuedTouches;
    std::vector<TextEdit> _edits;
    std::vector<TextEdit> _queuedEdits;
    float _wheel = 0;
    float _queuedWheel = 0;
    Vec2 _wheelPosition;
};

InputState& Input();

} // namespace Quillmere
