// Weak handle to a scene object or component that reads as null once the target is destroyed.
#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) token_ = static_cast<const Object*>(target)->AliveToken();
    }

    T* get() const { return (ptr_ && token_ && *token_) ? ptr_ : nullptr; }
    // Reaching through an empty handle, or one whose target is destroyed, throws
    // std::logic_error instead of touching freed memory.
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* target = get();
        if (!target)
            throw std::logic_error("engine::Ref: the object is destroyed or was never set");
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> token_;
};

}  // namespace engine
