#include "engine/core/Routine.h"

#include <array>
#include <new>

#include "engine/core/Time.h"

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPoolFrames = false;
#else
constexpr bool kPoolFrames = true;
#endif

// Frame sizes are rounded up to whole grains; larger frames than the last class use the heap.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 64;  // up to 4 KB

struct FreeFrame {
    FreeFrame* next;
};

// Per thread, and never destroyed: a routine may end during static destruction at exit.
std::array<FreeFrame*, kClasses>& FreeLists() {
    thread_local auto* lists = new std::array<FreeFrame*, kClasses>{};
    return *lists;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kPoolFrames || c >= kClasses) return ::operator new(size);
    FreeFrame*& head = FreeLists()[c];
    if (FreeFrame* frame = head) {
        head = frame->next;
        return frame;
    }
    const std::size_t rounded = c * kGrain;
    return ::operator new(rounded);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (!kPoolFrames || c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    FreeFrame*& head = FreeLists()[c];
    head = new (frame) FreeFrame{head};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::GameSeconds;
    until = Time::time() + w.seconds;
    afterStep = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealSeconds;
    until = Time::unscaledTime() + w.seconds;
    afterStep = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    afterStep = Time::frameCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFixedStep) {
    wait = WaitKind::FixedStep;
    afterStep = Time::fixedStepCount();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    predicate = std::move(w.predicate);
    afterStep = Time::frameCount();
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return ChildAwaiter{*this, child.Release()};
}

bool Routine::promise_type::ChildAwaiter::await_ready() {
    if (!child) return true;
    child.resume();
    if (child.done()) {
        std::exception_ptr err = child.promise().error;
        child.destroy();
        if (err) std::rethrow_exception(err);
        return true;
    }
    parent.wait = WaitKind::Child;
    parent.child = child;
    return false;
}

}  // namespace engine
