/*
 * Holds the outcome of a piece of work and the callbacks that wait for it. Settle leaves the
 * running state once and calls the waiters that WhenSettled stored, while a waiter that comes
 * after success or failure runs at once. ResumeWhenSettled wraps a suspended coroutine as such a
 * waiter, so dropping the waiter destroys the frame.
 */
#include "engine/core/Task.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Quillmere {

namespace {

/// Owns a suspended coroutine until it is resumed.
class SuspendedFrame {
public:
    explicit SuspendedFrame(std::coroutine_handle<> frame) : _frame(frame) {}
    SuspendedFrame(const SuspendedFrame&) = delete;
    SuspendedFrame& operator=(const SuspendedFrame&) = delete;
    ~SuspendedFrame() {
        if (_frame) _frame.destroy();
    }

    // The handle is cleared before resuming, because a coroutine that runs to its end frees its
    // own frame and the destructor must not destroy it again.
    void Resume() { std::exchange(_frame, nullptr).resume(); }

private:
    std::coroutine_handle<> _frame;
};

} // namespace

TaskState::~TaskState() {
    if (_failure && !_observed) Guarded([this] { std::rethrow_exception(_failure); });
}

void TaskState::Settle(Status status, std::exception_ptr failure) {
    if (_status != Status::Running) return;
    _status = status;
    _failure = std::move(failure);
    const auto waiters = std::exchange(_waiters, {});
    if (status == Status::Cancelled) return;
    for (const auto& waiter : waiters) Guarded(waiter);
}

void TaskState::WhenSettled(std::function<void()> waiter) {
    if (_status == Status::Running) {
        _waiters.push_back(std::move(waiter));
    } else if (_status != Status::Cancelled) {
        waiter();
    }
}

void TaskState::ResumeWhenSettled(std::coroutine_handle<> coroutine, std::optional<Owner::Watch> owner) {
    WhenSettled([frame = std::make_shared<SuspendedFrame>(coroutine), owner = std::move(owner)] {
        if (!owner || !owner->expired()) frame->Resume();
    });
}

void TaskState::RequireSuccess() {
    _observed = true;
    if (_failure) std::rethrow_exception(_failure);
    if (_status != Status::Succeeded) throw std::logic_error("The task has no result");
}

} // namespace Quillmere
