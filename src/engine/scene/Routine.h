#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Quillmere {

struct RoutineRun;

/// A timed behaviour, written as a coroutine and started with `Component::Run`. It runs at once up to its first wait,
/// and stops when its component is destroyed or its object deactivated. It may `co_await` the waits below, another
/// routine or a `Task`. Take arguments by value, and never make a routine of a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame ended) noexcept;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        void WaitUntil(std::function<bool()> condition) const;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Refers to a started routine. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    std::weak_ptr<RoutineRun> _run;
};

/// Made by the functions below.
struct [[nodiscard]] Wait : std::suspend_always {
    enum class Kind { GameTime, RealTime, PhysicsStep };

    Kind kind = Kind::RealTime;
    float seconds = 0;

    void await_suspend(Routine::Frame frame) const;
};

/// Game time, which stands still while the time scale is 0. Every timed wait lasts at least until the next frame.
inline Wait Seconds(float seconds) {
    return {{}, Wait::Kind::GameTime, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {{}, Wait::Kind::RealTime, seconds};
}

inline Wait NextFrame() {
    return RealSeconds(0);
}

/// Goes on right after the next physics step.
inline Wait NextPhysicsStep() {
    return {{}, Wait::Kind::PhysicsStep, 0};
}

/// Waits until a condition holds, testing it now and then once a frame.
struct [[nodiscard]] Until {
    std::function<bool()> condition;

    explicit Until(std::function<bool()> test) : condition(std::move(test)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame frame) { frame.promise().WaitUntil(std::move(condition)); }
    void await_resume() const {}
};

} // namespace Quillmere
