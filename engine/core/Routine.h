// Resumable routines on C++20 coroutines: a routine co_awaits waits in game or real time.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

// Resume after this many seconds of game time (follows the time scale; frozen at scale 0).
struct WaitForSeconds {
    float seconds;
};
// Resume after this many seconds of real time.
struct WaitForSecondsRealtime {
    float seconds;
};
// Resume in the next frame.
struct NextFrame {};
// Resume after the next fixed step.
struct NextFixedStep {};
// Resume in the first frame (checked once per frame) where the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
};

// A routine is started by Component::StartRoutine and then driven by the frame loop; a routine
// may co_await another Routine, which runs at once and resumes its caller when it ends.
class Routine {
public:
    enum class WaitKind { None, GameSeconds, RealSeconds, Frame, FixedStep, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;            // game or real time to resume at
        std::int64_t afterStep = 0;  // frame or fixed step that must have passed
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        ~promise_type() {
            if (child) child.destroy();
        }
        // Frames come from free lists by size, so a steady frame loop that starts and ends
        // routines does not reach the heap (the sanitizer builds use the heap, to keep checking).
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(NextFixedStep);
        std::suspend_always await_transform(WaitUntil w);

        struct ChildAwaiter {
            promise_type& parent;
            std::coroutine_handle<promise_type> child;
            bool await_ready();
            void await_suspend(std::coroutine_handle<promise_type>) {}
            void await_resume() {}
        };
        ChildAwaiter await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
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

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

}  // namespace engine
