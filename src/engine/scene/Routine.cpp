/*
 * Runs nested coroutines as one routine that shares a `RoutineRun`. Awaiting a routine makes its
 * frame the innermost one, and its end hands that place back to the caller. A wait stores its
 * clock and due time in the run, where `IsDue` checks them before `Resume` continues the innermost
 * frame.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/RoutineRun.h"

namespace Quillmere {

namespace {

/// Keeps a wait of a whole number of frames from lasting one more because of rounding.
constexpr double kToleranceSeconds = 1e-5;

double Now(Wait::Kind kind) {
    return kind == Wait::Kind::GameTime ? Clock().GameSeconds() : Clock().RealSeconds();
}

void BeginWait(RoutineRun& run, Wait::Kind kind, float seconds) {
    run.waitKind = kind;
    run.dueAt = Now(kind) + seconds - kToleranceSeconds;
    // Even a wait of 0 seconds lasts beyond this frame, because `IsDue` refuses the frame in which
    // the wait began.
    run.waitFrame = Clock().FrameCount();
}

} // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame ended) noexcept {
    promise_type& promise = ended.promise();
    if (promise.caller && !promise.run->ended) return promise.run->innermost = promise.caller;
    promise.run->ended = true;
    // No caller will go on to receive this failure, so it is reported here; otherwise
    // `await_resume` rethrows it in the caller.
    if (promise.failure) Guarded([&] { std::rethrow_exception(promise.failure); });
    return std::noop_coroutine();
}

void Routine::promise_type::WaitUntil(std::function<bool()> condition) const {
    // Real time lets the condition be tested while game time is frozen.
    BeginWait(*run, Wait::Kind::RealTime, 0);
    run->condition = std::move(condition);
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    RoutineRun* run = caller.promise().run;
    // A routine stopped during its own step does not start the inner one.
    if (run->ended) return std::noop_coroutine();
    _frame.promise().run = run;
    _frame.promise().caller = caller;
    return run->innermost = _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
    BeginWait(*frame.promise().run, kind, seconds);
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->ended;
}

void RoutineHandle::Stop() {
    // Only marks the run, so a routine may stop itself; it continues to its next suspension.
    if (const auto run = _run.lock()) run->ended = true;
}

bool RoutineRun::IsDue() const {
    if (ended || waitKind == Wait::Kind::PhysicsStep || waitFrame == Clock().FrameCount()) return false;
    // Written as "not less", so a NaN wait is due instead of lasting forever.
    return !(Now(waitKind) < dueAt) && (!condition || condition());
}

void RoutineRun::Resume() {
    if (ended) return;
    // Cleared before resuming, because the resumed code may set the condition of its next wait.
    condition = nullptr;
    innermost.resume();
}

} // namespace Quillmere
