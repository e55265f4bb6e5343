#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Routine.h"

namespace Quillmere {

class Component;

/// Resumes routines and timed tasks at their places in the frame.
class Scheduler {
public:
    /// Raised early in each frame: the moment for services to settle the tasks whose work has ended.
    Signal<> onPoll;

    RoutineHandle Start(const Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    Task<> Delay(float realSeconds);

    void ContinueTasks();
    void ResumeAfterPhysicsStep();
    void ResumeDue();
    /// Frees the routines that have ended.
    void Sweep();
    /// Drops everything that is still waiting.
    void Clear();

private:
    struct Timer {
        double dueAt = 0;
        TaskSource<> source;
    };

    std::vector<std::shared_ptr<RoutineRun>> _runs;
    std::vector<Timer> _timers;
};

/// A task that ends after some real time, and no sooner than the next frame.
Task<> Delay(float realSeconds);

/// Waits for a task for at most some real time. True when it ended in time, with a result or a failure; it goes on
/// either way.
Task<bool> EndsWithin(TaskState& task, float realSeconds);

template <class T>
Task<bool> EndsWithin(const Task<T>& task, float realSeconds) {
    return EndsWithin(task.State(), realSeconds);
}

} // namespace Quillmere
