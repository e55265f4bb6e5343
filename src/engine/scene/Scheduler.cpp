#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Local.h"
#include "engine/scene/Clock.h"
#include "engine/scene/RoutineRun.h"

namespace Quillmere {

RoutineHandle Scheduler::Start(const Component& owner, Routine routine) {
    const Routine::Frame frame = routine._frame;
    const auto run = std::make_shared<RoutineRun>(RoutineRun{std::move(routine), frame, &owner});
    frame.promise().run = run.get();
    _runs.push_back(run);
    run->Resume();
    return RoutineHandle(run);
}

void Scheduler::StopAllOf(const Component& owner) {
    for (const auto& run : _runs) {
        if (run->owner == &owner) run->ended = true;
    }
}

Task<> Scheduler::Delay(float realSeconds) {
    return _timers.emplace_back(Timer{Clock().RealSeconds() + realSeconds, {}}).source.GetTask();
}

void Scheduler::ContinueTasks() {
    // Taken out first, so that a timer set by a continuation waits for the next frame.
    std::vector<Timer> due;
    for (auto timer = _timers.begin(); timer != _timers.end();) {
        if (timer->dueAt > Clock().RealSeconds()) {
            ++timer;
        } else {
            due.push_back(std::move(*timer));
            timer = _timers.erase(timer);
        }
    }
    onPoll.Emit();
    for (Timer& timer : due) timer.source.Resolve();
}

// Both walks go by position, over the routines that were there at the outset: a routine may start others.

void Scheduler::ResumeAfterPhysicsStep() {
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        if (_runs[i]->waitKind == Wait::Kind::PhysicsStep) _runs[i]->Resume();
    }
}

void Scheduler::ResumeDue() {
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        RoutineRun& run = *_runs[i];
        bool due = false;
        if (!Guarded([&] { due = run.IsDue(); })) run.ended = true;
        if (due) run.Resume();
    }
}

void Scheduler::Sweep() {
    // Freed once the list is in order again, since a routine's locals may do anything as they go.
    std::vector<std::shared_ptr<RoutineRun>> ended;
    std::ranges::copy_if(_runs, std::back_inserter(ended), &RoutineRun::ended);
    std::erase_if(_runs, [](const auto& run) { return run->ended; });
}

void Scheduler::Clear() {
    const auto runs = std::exchange(_runs, {});
    const auto timers = std::exchange(_timers, {});
}

Task<> Delay(float realSeconds) {
    return Local<Scheduler>().Delay(realSeconds);
}

Task<bool> EndsWithin(TaskState& task, float realSeconds) {
    const auto outcome = std::make_shared<TaskSource<bool>>();
    task.WhenSettled([outcome] { outcome->Resolve(true); });
    Delay(realSeconds).State().WhenSettled([outcome] { outcome->Resolve(false); });
    return outcome->GetTask();
}

} // namespace Quillmere
