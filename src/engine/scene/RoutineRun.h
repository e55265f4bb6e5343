#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Routine.h"

namespace Quillmere {

class Component;

/// A started routine, with the routines that it is waiting for, and what the innermost of them waits for.
struct RoutineRun {
    Routine outermost;
    Routine::Frame innermost;
    const Component* owner = nullptr;
    bool ended = false;

    Wait::Kind waitKind = Wait::Kind::RealTime;
    double dueAt = 0;
    std::int64_t waitFrame = 0;
    /// Must hold as well, when set.
    std::function<bool()> condition{};

    bool IsDue() const;
    void Resume();
};

} // namespace Quillmere
