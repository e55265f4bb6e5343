#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/ui/feedback/FeedbackStyle.h"

namespace Quillmere {

class CanvasGroup;
class UiRect;

/// Brings one feedback panel in and out, on game time. The panel starts invisible and never takes touches.
class FeedbackFader {
public:
    /// The panel's present position is where it rests.
    void Attach(Ref<UiRect> panel, Ref<CanvasGroup> group);

    /// Fades in, holds, and fades out while rising. It cuts a running popup off. The routine belongs to `host`.
    void ShowTimed(Component& host, const FeedbackTimings& timings);
    void ShowUntilHidden();
    void Hide();
    bool IsShowing() const { return _showing; }
    bool IsTimed() const { return _animation.IsRunning(); }

private:
    Routine Play(FeedbackTimings timings);
    void Rest(float alpha);

    Ref<UiRect> _panel;
    Ref<CanvasGroup> _group;
    Vec2 _restingPosition;
    RoutineHandle _animation;
    bool _showing = false;
};

} // namespace Quillmere
