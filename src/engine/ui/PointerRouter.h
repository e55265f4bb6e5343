#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"

namespace Quillmere {

/// Turns the frame's touches into pointer events and scrolling, one finger at a time.
class PointerRouter {
public:
    void Deliver();

private:
    struct Press {
        int touchId = 0;
        /// The object whose handlers got the press.
        Ref<SceneObject> target;
        Ref<ScrollView> scroll;
        /// Where the touch began, or where the last drag left it.
        Vec2 anchor;
        bool dragging = false;
        bool exited = false;
    };

    static Press Begin(const Touch& touch);
    static void Move(Press& press, const Touch& touch);
    static void End(const Press& press, const Touch& touch);

    std::vector<Press> _presses;
};

} // namespace Quillmere
