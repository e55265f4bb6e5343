#pragma once

#include "engine/ui/UiRect.h"

namespace Quillmere {

/// Moves its content up and down inside a viewport: by dragging, with inertia and a spring at the ends, and by the
/// wheel. It runs on real time. A drag cancels the click of the button that it began on.
class ScrollView : public UiComponent {
public:
    /// The view's own element when absent.
    Ref<UiRect> viewport;
    /// Hangs from the top of the viewport.
    Ref<UiRect> content;

    void ScrollToTop();

    // For the toolkit. Distances are screen pixels, positive upwards.

    /// Stops the content under a finger. True when it was still gliding, so that the touch is no click.
    bool Grab();
    void Drag(float pixels);
    void LetGo() { _held = false; }
    void Wheel(float notches);

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    float ViewHeight() const;
    /// How far the content's top lies above the view's.
    float Offset() const;
    void SetOffset(float offset) const;
    /// The nearest offset that shows nothing beyond the content's ends.
    float Limited(float offset) const;

    bool _held = false;
    float _draggedThisFrame = 0;
    float _velocity = 0;
};

} // namespace Quillmere
