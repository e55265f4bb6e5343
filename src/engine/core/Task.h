#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Owner.h"

namespace Quillmere {

/// What a task's handles, its producer and its waiters share.
class TaskState {
public:
    enum class Status { Running, Succeeded, Failed, Cancelled };

    TaskState() = default;
    /// Logs a failure that nobody looked at.
    ~TaskState();
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    Status GetStatus() const { return _status; }
    /// Settles the task and calls its waiters; only the first call counts. Cancelling drops the waiters uncalled.
    void Settle(Status status, std::exception_ptr failure = nullptr);
    void WhenSettled(std::function<void()> waiter);
    /// Resumes a coroutine once this is settled, or destroys it if its owner has ended or this is cancelled.
    void ResumeWhenSettled(std::coroutine_handle<> coroutine, std::optional<Owner::Watch> owner);
    /// Throws the failure, or an error for a task that has no result.
    void RequireSuccess();

private:
    Status _status = Status::Running;
    std::exception_ptr _failure;
    bool _observed = false;
    std::vector<std::function<void()>> _waiters;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
};

template <class T>
class Task;

/// The producing end of a task that is not a coroutine. Destroying it unsettled cancels the task.
template <class T = void>
class TaskSource {
public:
    TaskSource() = default;
    TaskSource(TaskSource&&) noexcept = default;
    TaskSource& operator=(TaskSource&& other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~TaskSource() {
        if (_state) _state->Settle(TaskState::Status::Cancelled);
    }

    Task<T> GetTask() const { return Task<T>(_state); }

    /// Whoever waits goes on inside this call.
    template <class... Value>
    void Resolve(Value&&... value) {
        const auto state = _state; // a waiter may destroy the source
        if (state->GetStatus() != TaskState::Status::Running) return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Settle(TaskState::Status::Succeeded);
    }

    void Fail(std::exception_ptr failure) {
        const auto state = _state;
        state->Settle(TaskState::Status::Failed, std::move(failure));
    }

private:
    std::shared_ptr<TaskStateOf<T>> _state = std::make_shared<TaskStateOf<T>>();
};

namespace TaskDetail {

template <class T>
struct PromiseBase {
    TaskSource<T> source;
    std::optional<Owner::Watch> owner;

    PromiseBase() = default;
    template <class First, class... Rest>
    explicit PromiseBase(const First& first, const Rest&...) {
        if constexpr (std::is_base_of_v<Owner, First>) owner = first.Watched();
    }

    Task<T> get_return_object() { return source.GetTask(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { source.Fail(std::current_exception()); }
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->source.Resolve(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    void return_void() { source.Resolve(); }
};

} // namespace TaskDetail

/// Work that ends later, on the main thread. A coroutine that returns a `Task` starts at once and goes on whether or
/// not anybody keeps the handle; any number of tasks and routines may `co_await` it, and get its result or its
/// exception.
///
/// When the coroutine is a member of an `Owner` (or takes one as its first argument) it is never resumed after that
/// owner has ended: it is cancelled, together with the tasks that wait for it. Take arguments by value.
template <class T = void>
class Task {
public:
    using promise_type = TaskDetail::Promise<T>;

    /// No task at all: it tests as false.
    Task() = default;
    explicit Task(std::shared_ptr<TaskStateOf<T>> state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state != nullptr; }
    /// Ended in any way.
    bool IsDone() const { return !_state || _state->GetStatus() != TaskState::Status::Running; }
    bool Succeeded() const { return _state && _state->GetStatus() == TaskState::Status::Succeeded; }
    /// The result of an ended task; throws what the task threw.
    T Result() const {
        _state->RequireSuccess();
        if constexpr (!std::is_void_v<T>) return *_state->value;
    }
    TaskState& State() const { return *_state; }
    bool operator==(const Task&) const = default;

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        if constexpr (requires { waiter.promise().owner; }) {
            // The state is about to own the waiting frame, so the frame must not own the state for ever: every
            // producer settles or cancels its task, which lets go of the waiters.
            _state->ResumeWhenSettled(waiter, waiter.promise().owner);
        } else {
            waiter.promise().WaitUntil([task = *this] { return task.IsDone(); });
        }
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<TaskStateOf<T>> _state;
};

} // namespace Quillmere
