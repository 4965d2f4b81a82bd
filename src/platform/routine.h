// Timed routines: C++20 coroutines that a component starts on itself.
//
// Calling a routine function only creates the routine (it is lazy). Starting it on a host
// component runs its first step inside the starting call; every later step runs in the routine
// phase of a later frame, after `co_await NextFrame{}` or `co_await Seconds(t)`.
//   - A wait of t seconds begun in the frame whose time is T resumes in the first later frame whose
//     time is at least T + t (to a microsecond); a wait of 0 resumes in the next frame.
//   - A routine ends when its body returns, when it is stopped (by handle, by name, all of its
//     host's), or when its host's object leaves the active hierarchy or is destroyed. One stopped
//     while it is executing finishes its current step and never resumes.
//   - Routines resume in the order they were started. One started or resumed during the routine
//     phase is not resumed again in the same frame.
// Parameters are taken by value; a stopped routine's frame is destroyed, so no behaviour the game
// depends on may live in a destructor or scope guard.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

struct NextFrame {};

struct Seconds {
    explicit Seconds(double s) : seconds(s) {}
    double seconds;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        enum class Wait { None, NextFrame, Seconds };
        Wait wait = Wait::None;
        double seconds = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(NextFrame) {
            wait = Wait::NextFrame;
            return {};
        }
        std::suspend_always await_transform(Seconds s) {
            wait = Wait::Seconds;
            seconds = s.seconds;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return bool(handle_); }
    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies one started routine; stays valid (and harmless) after the routine ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};
