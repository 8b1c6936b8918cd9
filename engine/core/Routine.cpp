/*
 * Turns each co_await in a routine into a wait record on its promise. The overloads note the kind
 * of wait and the time, frame or step it counts from, then suspend; the code that resumes the
 * routine reads that record. Awaiting another routine runs it at once and suspends the caller only
 * if the child has to wait.
 */
#include "engine/core/Routine.h"

#include "engine/core/FreeListPool.h"
#include "engine/core/Time.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) {
    return FreeListPool::ThreadAllocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    FreeListPool::ThreadFree(frame, size);
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::GameSeconds;
    // Stored as an absolute time: 0.5 seconds awaited at 12.0 gives 12.5.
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
    // Release hands over the frame, so the child Routine's destructor does not destroy it.
    return ChildAwaiter{*this, child.Release()};
}

bool Routine::promise_type::ChildAwaiter::await_ready() {
    if (!child) return true;
    child.resume();
    if (child.done()) {
        // The error lives in the child's frame, so it is copied out before the frame is destroyed
        // and then rethrown into the parent.
        std::exception_ptr err = child.promise().error;
        child.destroy();
        if (err) std::rethrow_exception(err);
        return true;
    }
    parent.wait = WaitKind::Child;
    // From here the parent's promise owns the child and destroys it along with itself.
    parent.child = child;
    return false;
}

}  // namespace engine
