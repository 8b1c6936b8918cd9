// Callbacks that compare equal by bound object and member function, as listener removal needs.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>

namespace engine {

template <class Signature>
class Delegate;

// A delegate bound with Bind(obj, &Class::Method) equals every other delegate bound to the same
// object and method, and one made from a plain function equals every other made from it. A
// delegate made from any other callable equals only its own copies.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <class C>
    Delegate(C* target, R (C::*method)(Args...)) {
        BindIdentity(target, method);
    }

    template <class C>
    Delegate(const C* target, R (C::*method)(Args...) const) {
        BindIdentity(target, method);
    }

    Delegate(R (*function)(Args...)) {
        static_assert(sizeof(function) <= sizeof(MethodBytes), "function pointer too large");
        if (!function) return;
        fn_ = function;
        methodType_ = &typeid(function);
        std::memcpy(method_.data(), &function, sizeof(function));
    }

    // The constraint keeps copies and moves of a Delegate on their own constructors.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F&& callable)  // NOLINT(bugprone-forwarding-reference-overload)
        : fn_(std::forward<F>(callable)), callableId_(NextId()) {}

    R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    const void* Target() const { return target_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.callableId_ != 0 || b.callableId_ != 0) return a.callableId_ == b.callableId_;
        if (!a.fn_ || !b.fn_) return !a.fn_ && !b.fn_;
        return a.target_ == b.target_ && a.methodType_ && b.methodType_ &&
               *a.methodType_ == *b.methodType_ && a.method_ == b.method_;
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    // Calls `method` on `target`, and remembers both as what the delegate compares by.
    template <class T, class M>
    void BindIdentity(T* target, M method) {
        static_assert(sizeof(method) <= sizeof(MethodBytes), "member pointer too large");
        fn_ = [target, method](Args... args) -> R {
            return (target->*method)(std::forward<Args>(args)...);
        };
        target_ = target;
        methodType_ = &typeid(method);
        std::memcpy(method_.data(), &method, sizeof(method));
    }

    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }

    std::function<R(Args...)> fn_;
    const void* target_ = nullptr;
    const std::type_info* methodType_ = nullptr;
    MethodBytes method_{};
    std::uint64_t callableId_ = 0;
};

template <class C, class R, class... Args>
Delegate<R(Args...)> Bind(C* target, R (C::*method)(Args...)) {
    return Delegate<R(Args...)>(target, method);
}

using Action = Delegate<void()>;

}  // namespace engine
