#pragma once

#include "engine/ui/UiRect.h"

namespace Quillmere {

/// Moves its content up and down inside a viewport: by dragging, with inertia and a spring at the ends, and by the
/// wheel. It runs on real time. A drag cancels the click of the button that it began on.
class ScrollView : public Component {
public:
    /// The view's own element when absent.
    Ref<UiRect> viewport;
    /// Hangs from the top of the viewport.
    Ref<UiRect> content;

    void ScrollToTop();
};

} // namespace Quillmere
